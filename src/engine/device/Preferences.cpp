/*
 * Holds the values in a map, reads them once from a JSON file and writes them back as a whole. Two
 * counters decide whether a write is due: `changes_` grows with each change, and `changesOnDisk_`
 * is set to the count that a successful write contained. Normally `Update` starts a write on a
 * worker and collects its result in a later frame. `Save` writes on the calling thread, after
 * waiting for a worker's write that is under way.
 */
#include "engine/device/Preferences.h"

#include <atomic>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/device/DataDirectory.h"
#include "engine/device/Files.h"
#include "engine/device/Jobs.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

/// Long enough that dragging a slider does not write the file in every frame.
constexpr double kSaveDelaySeconds = 1;
constexpr std::string_view kSaving = "Saving the preferences";

}  // namespace

/// A copy of the values as text, on its way to the disk on a worker.
struct Preferences::Write {
    std::string Text;
    // The value of `changes_` when the text was made. Later changes are not in it, so they still
    // count as unsaved.
    uint64_t Changes = 0;
    std::string Failure;  // written by the worker before `IsFinished`
    std::atomic<bool> IsFinished = false;
};

Preferences::Preferences() : Preferences(Service<DataDirectory>().Path() / "preferences.json") {}

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    try {
        if (fs::exists(file_)) Load();
    } catch (const std::exception& failure) {
        // `Load` may have stored some entries before it threw.
        values_.clear();
        SetUnreadableFileAside(failure.what());
    }
}

Preferences::~Preferences() {
    Save();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    // No number is converted: a key set as an int gives `GetFloat` its fallback. The type survives
    // the file, as a float 2 is written as 2.0.
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    // A new entry starts as the int 0, so `added` is needed to see that setting a new key to 0 is
    // a change.
    const auto [entry, added] = values_.try_emplace(std::string(key));
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    NoteChange();
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) NoteChange();
}

void Preferences::DeleteAll() {
    values_.clear();
    NoteChange();
}

void Preferences::NoteChange() {
    ++changes_;
    // The first change sets the time and later ones do not move it, so a steady stream of changes
    // cannot put off the write forever.
    if (!saveAt_) saveAt_ = Clock::RealTime() + kSaveDelaySeconds;
}

void Preferences::Update() {
    // Collecting comes first, so that a due write can start in the same frame. While a write is
    // under way `saveAt_` stays set, and the next one follows it.
    if (write_ && write_->IsFinished) FinishWrite();
    if (saveAt_ && Clock::RealTime() >= *saveAt_ && !write_) StartWrite();
}

std::string Preferences::Text() const {
    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    // Text that is not valid UTF-8 gets replacement characters here; by default `dump` would
    // throw.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void Preferences::StartWrite() {
    saveAt_.reset();
    if (changesOnDisk_ == changes_ || !mayWrite_) return;

    Jobs* const jobs = FindService<Jobs>();
    if (!jobs) return Save();
    write_ = std::make_shared<Write>();
    write_->Text = Text();
    write_->Changes = changes_;
    // The job holds its own copies of the path and the shared `Write`, and touches no member of
    // the preferences from the worker.
    jobs->Run([write = write_, file = file_] {
        try {
            ReplaceFile(file, write->Text, Durability::OnDisk);
        } catch (const std::exception& failure) {
            write->Failure = failure.what();
        }
        // Set after a failure too, or `Save` would wait forever. It comes after `Failure` because
        // the main thread reads that text as soon as it sees the flag.
        write->IsFinished = true;
        write->IsFinished.notify_all();
    });
}

void Preferences::FinishWrite() {
    const std::shared_ptr<Write> write = std::exchange(write_, nullptr);
    if (write->Failure.empty()) {
        changesOnDisk_ = std::max(changesOnDisk_, write->Changes);
    } else {
        Log::Error("{}: {}", kSaving, write->Failure);
    }
}

void Preferences::Save() {
    if (write_) {
        // Two writers of one file would race for its name, and the older text could land last.
        write_->IsFinished.wait(false);
        FinishWrite();
    }
    saveAt_.reset();
    if (changesOnDisk_ == changes_ || !mayWrite_) return;

    Guarded(kSaving, [&] {
        ReplaceFile(file_, Text(), Durability::OnDisk);
        changesOnDisk_ = changes_;
    });
}

std::optional<std::string> Preferences::Salvage(std::string_view key) const {
    // The key as JSON writes it, its punctuation escaped for the pattern; then a string or a number.
    std::string pattern;
    // The dump includes the quotes, so the key a.b becomes \"a\.b\" in the pattern and does not
    // match inside a longer key.
    for (const char c : nlohmann::json(std::string(key)).dump()) {
        pattern += std::ispunct(static_cast<unsigned char>(c)) ? std::string{'\\', c} : std::string(1, c);
    }
    pattern += R"(\s*:\s*("(?:[^"\\]|\\.)*"|-?[0-9][0-9.eE+-]*))";

    std::optional<std::string> found;
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(textAtStart_.begin(), textAtStart_.end(), expression);
         match != std::sregex_iterator(); ++match) {
        const std::string value = (*match)[1];
        if (!value.starts_with('"')) {
            found = value;
            continue;
        }
        // Parsing undoes the escapes. Without exceptions, a broken string gives a value that is
        // not a string, and the earlier find stays.
        const auto text = nlohmann::json::parse(value, nullptr, false);
        if (text.is_string()) found = text.get<std::string>();
    }
    return found;  // the last, as when the file is read
}

void Preferences::Load() {
    // Kept before parsing, so that `Salvage` has the text even when the next line throws.
    textAtStart_ = ReadFile(file_);
    const auto document = nlohmann::json::parse(textAtStart_);
    // Throws if the document is valid JSON but not an object, which makes the file unreadable as
    // well.
    for (const auto& [key, value] : document.get_ref<const nlohmann::json::object_t&>()) {
        if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values_[key] = value.get<float>();
        } else if (!value.is_null()) {  // JSON writes a float that is not finite as null.
            // Throws for a boolean, an array or an object, so one such value makes the whole file
            // count as unreadable.
            values_[key] = value.get<std::string>();
        }
    }
}

void Preferences::SetUnreadableFileAside(std::string_view reason) {
    std::error_code failure;
    fs::path aside;
    // Takes the first free number: with unreadable-1 present the file becomes unreadable-2. If the
    // check itself fails, `exists` gives false and the loop ends.
    for (int number = 1; aside.empty() || fs::exists(aside, failure); ++number) {
        aside = fmt::format("{}.unreadable-{}", file_.string(), number);
    }
    fs::rename(file_, aside, failure);
    // If the file is still in its place, a later write would replace it, so writing stays off for
    // this run.
    mayWrite_ = !failure;
    Log::Error("The preferences are unreadable ({}). {}", reason,
               mayWrite_ ? "The file is kept as " + aside.string() : "Changes will not be saved: " + failure.message());
}

}  // namespace Engine
