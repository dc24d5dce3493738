/*
 * Keeps the configuration in a single RunValues service that the free functions read and write.
 * The string getters return references into it, so a reference held across a setter shows the new
 * value.
 */
#include "core/GameConfig.h"

#include "core/GameCore.h"
#include "engine/base/Service.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"

namespace Core::GameConfig {
namespace {

struct RunValues {
    Installation Installed;
    std::string AssetsPath;
    bool FoldCheats = true;
};

RunValues& Values() {
    return Engine::Service<RunValues>();
}

}  // namespace

void Install(Installation installation) {
    // Replaces the whole installation, including a server address set earlier through
    // SetRealServerUrl; AssetsPath and FoldCheats are untouched.
    Values().Installed = std::move(installation);
}

const std::string& RealServerUrl() {
    return Values().Installed.RealServerUrl;
}

void SetRealServerUrl(std::string url) {
    Values().Installed.RealServerUrl = std::move(url);
}

const std::string& PSignKey() {
    return Values().Installed.PSignKey;
}

const std::string& SupportAddress() {
    return Values().Installed.SupportAddress;
}

const SupportDeskKeys& SupportDesk() {
    return Values().Installed.SupportDesk;
}

AppStore StoreMarket() {
    return Values().Installed.StoreMarket;
}

const std::string& AssetsPath() {
    return Values().AssetsPath;
}

void SetAssetsPath(std::string url) {
    Values().AssetsPath = std::move(url);
}

bool EnableCheats() {
    if (DebugVersion) return true;
    // The order of the tests matters: User is null until the login is answered, and Game() may
    // still give the old core after a relogin, when Active() is already false.
    return GameCore::Active() && Game().User && Game().User->IsDev && Game().Server->Settings().EnableCheats;
}

bool FoldCheats() {
    return Values().FoldCheats;
}

void SetFoldCheats(bool fold) {
    Values().FoldCheats = fold;
}

}  // namespace Core::GameConfig
