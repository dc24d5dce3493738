/*
 * Passes each preference call straight on to the engine's `Preferences` service. `Store` fetches
 * that service anew for every call and nothing is cached here, so all instances of this class read
 * and write the same values. Missing keys, and the moment at which a change reaches the disk, are
 * left to the service.
 */
#pragma once

#include "engine/base/Service.h"
#include "engine/device/Preferences.h"
#include "util/prefs/IPlayerPrefs.h"

namespace Core {

/// The preferences in the engine's store. It has no state of its own.
class PlayerPrefsManager final : public IPlayerPrefs {
public:
    void SetInt(std::string_view key, int value) override { Store().SetInt(key, value); }
    int GetInt(std::string_view key, int defaultValue) const override { return Store().GetInt(key, defaultValue); }
    void SetFloat(std::string_view key, float value) override { Store().SetFloat(key, value); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return Store().GetFloat(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) override { Store().SetString(key, value); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return Store().GetString(key, defaultValue);
    }

    bool HasKey(std::string_view key) const override { return Store().HasKey(key); }
    std::optional<std::string> Salvage(std::string_view key) const override { return Store().Salvage(key); }
    void DeleteKey(std::string_view key) override { Store().DeleteKey(key); }
    void DeleteAll() override { Store().DeleteAll(); }
    void Save() override { Store().Save(); }

private:
    // Static and returning a non-const reference, so that the const getters can share it with the
    // setters.
    static Engine::Preferences& Store() { return Engine::Service<Engine::Preferences>(); }
};

}  // namespace Core
