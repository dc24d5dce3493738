#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "assets/cache/IAssetManagerDataStorage.h"
#include "core/timers/IDelayedCallService.h"

namespace Core {

/// A key-value store of its own in one JSON file, "<name>_assetData.db" in the data directory, written at most about
/// once a second. A write replaces the whole file or leaves the last one; `Save` writes what is pending at once.
class FileAssetManagerDataStorage final : public IAssetManagerDataStorage, public Engine::Tracked {
public:
    static constexpr float SaveDelay = 1;   // seconds between two writes
    static constexpr float RetryDelay = 2;  // seconds to a write that came too soon
    static constexpr char DataStorageExtension[] = "_assetData.db";

    using Value = std::variant<int64_t, double, std::string>;

    /// A name that could lead out of the data directory is refused with `std::invalid_argument`.
    explicit FileAssetManagerDataStorage(std::string storageName);
    ~FileAssetManagerDataStorage() override;

    // A value that does not convert to the type asked for gives the default.

    void SetInt(std::string_view key, int value) override { Set(key, int64_t{value}); }
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetFloat(std::string_view key, float value) override { Set(key, double{value}); }
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    bool HasKey(std::string_view key) const override { return storageData_.contains(std::string(key)); }
    /// Its file is whole or not read at all, so this is the value as text.
    std::optional<std::string> Salvage(std::string_view key) const override;

    // These two write with the next change, or at `Save`.

    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    /// Writes now whatever has not been written.
    void Save() override;

    const std::string& StorageName() const { return storageName_; }
    std::string FilePath() const;

private:
    void Set(std::string_view key, Value value);
    /// Now, unless the last write was less than `SaveDelay` ago: then `RetryDelay` after this change.
    void SaveSoon();
    void Write();
    void Load();

    std::string storageName_;
    std::map<std::string, Value> storageData_;
    double lastSaveTime_ = -SaveDelay;  // seconds of real time
    bool dirty_ = false;
};

}  // namespace Core
