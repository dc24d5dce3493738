/*
 * Takes the rewarded-video network from start to playback and remembers in Progress how far it has
 * come. Create registers Configure and OnInitialized and starts the network, whose events then set
 * the flags in turn. The functions that load and show a video use the ad unit id stored by Create.
 */
#include "server/integrations/MoPubCreator.h"

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "engine/base/Service.h"
#include "platform/IRewardedAds.h"
#include "platform/Services.h"
#include "server/account/ServerManager.h"
#include "server/account/UserController.h"

namespace Core::MoPubCreator {
namespace {

using Platform::IRewardedAds;
using Platform::RewardedAds;

struct Progress {
    bool IsStarted = false;
    bool IsConfigured = false;
    bool IsInitialized = false;
    std::string AdUnitId;
};

Progress& State() {
    return Engine::Service<Progress>();
}

// The network may answer in the middle of a relogin.
std::string UserId() {
    // Empty when there is no core, no user or no id.
    return GameCore::Active() && Game().User ? Game().User->Id.value_or("") : "";
}

void Configure(Platform::AdsConfiguration& configuration) {
    State().IsConfigured = true;
    for (auto& network : configuration.MediatedNetworks) network.Configuration["userId"] = UserId();
}

void OnInitialized(const std::string& adUnitId) {
    // Counts only after Configure has run.
    if (!State().IsConfigured) return;
    State().IsInitialized = true;
    RewardedAds().LoadRewardedVideoPlugins({adUnitId});
}

}  // namespace

void Create() {
    // The store is tested first, so on Amazon's IsStarted stays false, and with it IsAvailable.
    // Elsewhere the exchange sets the flag and lets just the first call pass.
    if (GameConfig::StoreMarket() == AppStore::AmazonAppStore || std::exchange(State().IsStarted, true)) return;

    const MoPubData& settings = Game().Server->Settings().MoPub;
    State().AdUnitId = settings.AdUnitAndroidId;
    // Both listeners go in before Start, so no event raised during it is missed.
    RewardedAds().OnBeforeConfiguration.Add(&Configure);
    RewardedAds().OnInitialized.Add(&OnInitialized);
    RewardedAds().Start({.Log = GameConfig::DebugVersion ? IRewardedAds::LogLevel::Info : IRewardedAds::LogLevel::None,
                         .ItunesAppId = settings.ItunesAppId,
                         .AdUnitId = settings.AdUnitAndroidId});
}

bool IsAvailable() {
    return State().IsStarted;
}

bool IsInitialized() {
    return State().IsInitialized;
}

void LoadVideo() {
    RewardedAds().RequestRewardedVideo({.AdUnitId = State().AdUnitId, .CustomerId = UserId()});
}

bool HasVideo() {
    return RewardedAds().HasRewardedVideo(State().AdUnitId);
}

bool OpenVideo() {
    if (!HasVideo()) return false;
    RewardedAds().GetAvailableRewards(State().AdUnitId);  // a network wants to be asked before it shows one
    RewardedAds().ShowRewardedVideo(State().AdUnitId);
    return true;
}

}  // namespace Core::MoPubCreator
