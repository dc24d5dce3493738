#pragma once

#include <filesystem>
#include <string>

#include "core/GameConfig.h"
#include "localserver/Server.h"

namespace App {

/// What settings.yaml in the data directory may change; docs/settings.md lists the keys.
struct Settings {
    static constexpr const char* kFileName = "settings.yaml";

    /// The defaults when there is no file. Throws `Engine::DataError`, which names the file and the mistake.
    static Settings Load(const std::filesystem::path& dataDir);

    /// The address that this version of the game uses; empty for the local server.
    const std::string& ActiveServerUrl() const;

    std::string ServerUrl;
    std::string DebugServerUrl;  // empty: `ServerUrl`
    std::string Salt = LocalServer::kDefaultSalt;
    std::string SupportAddress = "support@orbireel.example";
    Core::SupportDeskKeys SupportDesk;
    Core::AppStore Store = Core::AppStore::NotSpecified;
};
BOOST_DESCRIBE_STRUCT(Settings, (), (ServerUrl, DebugServerUrl, Salt, SupportAddress, SupportDesk, Store))

}  // namespace App
