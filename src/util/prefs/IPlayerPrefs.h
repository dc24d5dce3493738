#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "util/prefs/PlayerPrefsConst.h"

namespace Core {

/// Small named values that last from run to run. A getter gives its default when the key is missing.
class IPlayerPrefs {
public:
    virtual ~IPlayerPrefs() = default;

    /// Only the three kinds of value below can be stored.
    template <class T>
    T Get(std::string_view key) const = delete;
    template <class T>
    void Set(std::string_view key, const T& value) = delete;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    /// The text that the stored file shows for `key`, whatever its type, even when the file as a whole was unreadable.
    virtual std::optional<std::string> Salvage(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Puts the changes on the disk now instead of within a second.
    virtual void Save() = 0;
};

}  // namespace Core
