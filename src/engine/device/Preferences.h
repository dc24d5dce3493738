#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Small typed values under any text key, kept between runs: `Service<Preferences>()`. A change reaches the disk within
/// a second, at a pause, and at the end of the run. The one within a second is written by a job, since waiting for
/// the disk can take longer than a frame.
class Preferences {
public:
    /// Reads "preferences.json" in the data directory.
    Preferences();
    /// An unreadable file is logged and set aside, never overwritten: it may hold the only key to the account.
    explicit Preferences(std::filesystem::path file);
    ~Preferences();

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    /// A getter gives `fallback` when the key is missing or holds a value of another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const { return values_.contains(key); }
    /// The text that the file read at the start shows for `key`: a string as itself, a number as its digits. It reads
    /// a file that was unreadable as a whole too, so that a value which no getter gives can still be rescued.
    std::optional<std::string> Salvage(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Puts any changes on the disk now. A failure is logged, and the next change or `Save` tries again.
    void Save();

    /// Once a frame: takes note of a finished write, and sets the changes that have waited long enough to be written.
    void Update();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void NoteChange();

    struct Write;

    std::string Text() const;
    void StartWrite();
    void FinishWrite();

    void Load();
    void SetUnreadableFileAside(std::string_view reason);

    std::filesystem::path file_;
    std::string textAtStart_;
    std::map<std::string, Value, std::less<>> values_;
    uint64_t changes_ = 0;          // counts every change
    uint64_t changesOnDisk_ = 0;    // how many of them the file holds
    bool mayWrite_ = true;          // False when an unreadable file could not even be moved.
    std::optional<double> saveAt_;  // real time
    std::shared_ptr<Write> write_;  // the one under way on a worker
};

}  // namespace Engine
