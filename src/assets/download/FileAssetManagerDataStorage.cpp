/*
 * A key-value store held in memory and mirrored in one JSON file. The constructor reads the file,
 * and the getters convert between numbers and text as asked. `Set` writes at once or by a delayed
 * call, while the deletions only mark the store dirty and reach the disk with the next write, at
 * the latest the one from the destructor. `Write` puts out the whole store each time.
 */
#include "assets/download/FileAssetManagerDataStorage.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "assets/AssetLog.h"
#include "assets/AssetManagerUtils.h"
#include "core/GameCore.h"
#include "engine/base/Clock.h"
#include "util/files/FileSystemApi.h"

namespace Core {
namespace {

using Json = nlohmann::ordered_json;

// The whole text must be the number: "12" gives 12, while "12a", " 12" and an empty text give
// nothing.
template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::optional<double> AsNumber(const FileAssetManagerDataStorage::Value& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return ParseNumber<double>(std::get<std::string>(value));
}

std::string AsText(const FileAssetManagerDataStorage::Value& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
    // `dump` writes 0.5 as "0.5", where `std::to_string` would give "0.500000" and lose small
    // digits.
    if (const auto* real = std::get_if<double>(&value)) return Json(*real).dump();
    return std::get<std::string>(value);
}

}  // namespace

FileAssetManagerDataStorage::FileAssetManagerDataStorage(std::string storageName)
    : storageName_(std::move(storageName)) {
    // The name becomes part of a path, so it is checked before `Load` touches the disk. After a
    // throw here the destructor doesn't run, and nothing is written either.
    if (!AssetManagerUtils::IsSafePathPart(storageName_)) {
        throw std::invalid_argument("not a store name: '" + storageName_ + "'");
    }
    Load();
}

FileAssetManagerDataStorage::~FileAssetManagerDataStorage() {
    // An exception that left a destructor would end the program, so a failed last save is only
    // logged.
    try {
        Save();
    } catch (const std::exception& error) {
        LogAssetError("Could not write {}: {}", FilePath(), error.what());
    }
}

std::string FileAssetManagerDataStorage::FilePath() const {
    return FileSystemApi::GetMainPath() + storageName_ + DataStorageExtension;
}

void FileAssetManagerDataStorage::Load() {
    const std::string file = FilePath();
    if (!FileSystemApi::FileExists(file)) return;
    Json document;
    try {
        document = Json::parse(FileSystemApi::ReadAllText(file));
    } catch (const std::exception& error) {
        LogAssetError("Error parsing json {} error {}", DataStorageExtension, error.what());
        // The store starts empty, and the unreadable file stays as it is until the next write
        // replaces it.
        return;
    }
    if (!document.is_object()) return;
    for (const auto& [key, value] : document.items()) {
        // Asked first because `is_number` holds for integers too, and a double can't keep every
        // integer above 2^53. Booleans, nulls, arrays and objects are left out, and so vanish from
        // the file at the next write.
        if (value.is_number_integer()) {
            storageData_[key] = value.get<int64_t>();
        } else if (value.is_number()) {
            storageData_[key] = value.get<double>();
        } else if (value.is_string()) {
            storageData_[key] = value.get<std::string>();
        }
    }
}

int FileAssetManagerDataStorage::GetInt(std::string_view key, int defaultValue) const {
    const auto found = storageData_.find(std::string(key));
    if (found == storageData_.end()) return defaultValue;
    if (const auto* whole = std::get_if<int64_t>(&found->second)) {
        // A value beyond the range of `int`, such as 3,000,000,000, gives the default instead of a
        // wrapped number.
        return std::in_range<int>(*whole) ? static_cast<int>(*whole) : defaultValue;
    }
    const std::optional<double> number = AsNumber(found->second);
    // Converting a double that doesn't fit is undefined, so the range comes before the cast. Text
    // such as "nan" parses as a number and is caught here as well. The cast cuts towards zero:
    // "2.9" gives 2.
    if (!number || !std::isfinite(*number) || *number < INT32_MIN || *number > INT32_MAX) return defaultValue;
    return static_cast<int>(*number);
}

float FileAssetManagerDataStorage::GetFloat(std::string_view key, float defaultValue) const {
    const auto found = storageData_.find(std::string(key));
    if (found == storageData_.end()) return defaultValue;
    const std::optional<double> number = AsNumber(found->second);
    return number ? static_cast<float>(*number) : defaultValue;
}

std::string FileAssetManagerDataStorage::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto found = storageData_.find(std::string(key));
    return found == storageData_.end() ? std::string(defaultValue) : AsText(found->second);
}

// Unlike `GetString`, this tells a missing key from one that holds an empty text.
std::optional<std::string> FileAssetManagerDataStorage::Salvage(std::string_view key) const {
    const auto found = storageData_.find(std::string(key));
    if (found == storageData_.end()) return std::nullopt;
    return AsText(found->second);
}

void FileAssetManagerDataStorage::DeleteKey(std::string_view key) {
    // The erase stands first, since `||` would skip it when the store is already dirty.
    dirty_ = storageData_.erase(std::string(key)) > 0 || dirty_;
}

void FileAssetManagerDataStorage::DeleteAll() {
    // Asked before the clear, after which the store would always look empty.
    dirty_ = dirty_ || !storageData_.empty();
    storageData_.clear();
}

void FileAssetManagerDataStorage::Set(std::string_view key, Value value) {
    storageData_[std::string(key)] = std::move(value);
    dirty_ = true;
    SaveSoon();
}

void FileAssetManagerDataStorage::SaveSoon() {
    const bool hasTimers = GameCore::Active();
    const auto save = Bind(this, &FileAssetManagerDataStorage::Save);
    // At most one delayed save is pending: an older one is dropped here, then the store is written
    // now or a new call is set.
    if (hasTimers) Timers().RemoveDelayedCallsTo(save);
    // Without timers nothing could be put off, so every `Set` writes. With them, changes within
    // `SaveDelay` of the last write are gathered, and the first `Set` after it writes at once.
    if (!hasTimers || std::abs(Engine::Clock::RealTime() - lastSaveTime_) >= SaveDelay) return Write();
    Timers().DelayedCall(RetryDelay, save);
}

void FileAssetManagerDataStorage::Save() {
    if (GameCore::Active()) Timers().RemoveDelayedCallsTo(Bind(this, &FileAssetManagerDataStorage::Save));
    if (dirty_) Write();
}

void FileAssetManagerDataStorage::Write() {
    Json document = Json::object();
    for (const auto& [key, value] : storageData_) {
        std::visit([&](const auto& held) { document[key] = held; }, value);
    }
    // Noted before the file is written, so a failed attempt also counts for the delay. `dirty_` is
    // cleared only afterwards, and a throw leaves it set for the next `Save`.
    lastSaveTime_ = Engine::Clock::RealTime();
    FileSystemApi::WriteAllText(FilePath(), document.dump());
    dirty_ = false;
}

}  // namespace Core
