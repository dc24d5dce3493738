#include "engine/device/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/device/DataDirectory.h"
#include "engine/device/Files.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

/// Long enough that dragging a slider does not write the file in every frame.
constexpr double kSaveDelaySeconds = 1;

}  // namespace

Preferences::Preferences() : Preferences(Service<DataDirectory>().Path() / "preferences.json") {}

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    try {
        if (fs::exists(file_)) Load();
    } catch (const std::exception& failure) {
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
    unsaved_ = true;
    if (!saveAt_) saveAt_ = Clock::RealTime() + kSaveDelaySeconds;
}

void Preferences::Update() {
    if (saveAt_ && Clock::RealTime() >= *saveAt_) Save();
}

void Preferences::Save() {
    saveAt_.reset();
    if (!unsaved_ || !mayWrite_) return;

    auto document = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    Guarded("Saving the preferences", [&] {
        const std::string text = document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
        ReplaceFile(file_, text + '\n', Durability::OnDisk);
        unsaved_ = false;
    });
}

void Preferences::Load() {
    const auto document = nlohmann::json::parse(ReadFile(file_));
    for (const auto& [key, value] : document.get_ref<const nlohmann::json::object_t&>()) {
        if (value.is_number_integer()) {
            values_[key] = value.get<int>();
        } else if (value.is_number_float()) {
            values_[key] = value.get<float>();
        } else if (!value.is_null()) {  // JSON writes a float that is not finite as null.
            values_[key] = value.get<std::string>();
        }
    }
}

void Preferences::SetUnreadableFileAside(std::string_view reason) {
    std::error_code failure;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, failure); ++number) {
        aside = fmt::format("{}.unreadable-{}", file_.string(), number);
    }
    fs::rename(file_, aside, failure);
    mayWrite_ = !failure;
    Log::Error("The preferences are unreadable ({}). {}", reason,
               mayWrite_ ? "The file is kept as " + aside.string() : "Changes will not be saved: " + failure.message());
}

}  // namespace Engine
