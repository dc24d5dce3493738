#include "features/offers/strategies/AdsBonusStrategy.h"

#include "core/GameCore.h"
#include "core/scenes/SceneController.h"
#include "features/offers/BaseOfferBalance.h"
#include "features/offers/BaseOfferManager.h"
#include "platform/IRewardedAds.h"
#include "platform/Services.h"
#include "server/integrations/MoPubCreator.h"

namespace Features {
namespace {

namespace Ads = Core::MoPubCreator;

void SetPreloader(bool shown) {
    if (!Core::GameCore::Active()) return;
    Core::SceneController& scenes = *Core::Game().SceneController;
    shown ? scenes.ShowPreloader() : scenes.HidePreloader();
}

}  // namespace

AdsBonusStrategy::AdsBonusStrategy(BaseOfferManager& offer) : DefaultOfferStrategy(offer) {
    Ads::Create();
}

bool AdsBonusStrategy::IsActive() const {
    return Ads::IsAvailable() && Ads::IsInitialized();
}

void AdsBonusStrategy::Start() {
    if (!BonusItemManager().Balance() || !Ads::IsAvailable()) return;
    status_ = States::Ready;
    Subscribe(true);
}

void AdsBonusStrategy::Stop() {
    OnAdsOpen.Clear();
    OnAdsSuccess.Clear();
    OnAdsError.Clear();
    DefaultOfferStrategy::Stop();
    if (Ads::IsAvailable()) Subscribe(false);
}

void AdsBonusStrategy::Subscribe(bool subscribe) {
    Platform::IRewardedAds& ads = Platform::RewardedAds();
    const auto wire = [subscribe](auto& event, auto listener) {
        subscribe ? event.Add(listener) : event.Remove(listener);
    };
    wire(ads.OnVideoLoaded, Bind(this, &AdsBonusStrategy::VideoLoaded));
    wire(ads.OnVideoFailed, Bind(this, &AdsBonusStrategy::VideoFailed));
    wire(ads.OnVideoExpired, Bind(this, &AdsBonusStrategy::PopupClosedNoSuccess));
    wire(ads.OnVideoShown, Bind(this, &AdsBonusStrategy::PopupOpened));
    wire(ads.OnVideoFailedToPlay, Bind(this, &AdsBonusStrategy::VideoFailed));
    wire(ads.OnVideoReceivedReward, Bind(this, &AdsBonusStrategy::VideoRewarded));
    wire(ads.OnVideoClosed, Bind(this, &AdsBonusStrategy::PopupClosedNoSuccess));
    wire(ads.OnVideoClicked, Bind(this, &AdsBonusStrategy::PopupClosedSuccess));
}

void AdsBonusStrategy::StartAction() {
    if (status_ == States::Loading) return;
    status_ = States::Loading;
    SetPreloader(true);
    Ads::LoadVideo();
}

// A video that this offer did not ask for is somebody else's to show and pay.
void AdsBonusStrategy::VideoLoaded(const std::string& adUnitId) {
    if (status_ != States::Loading) return;
    SetPreloader(false);
    if (Ads::OpenVideo()) return;  // the network reports the showing next
    status_ = States::Ready;
    PopupClosedNoSuccess(adUnitId);
}

void AdsBonusStrategy::PopupOpened(const std::string& /*adUnitId*/) {
    if (status_ != States::Loading) return;
    status_ = States::Open;
    OnAdsOpen.Raise();
}

// The offer pays, not its row: the video plays over whatever comes, and the room may be gone before it ends.
void AdsBonusStrategy::PopupClosedSuccess(const std::string& /*adUnitId*/) {
    if (status_ != States::Open) return;
    status_ = States::Collected;
    if (const auto& balance = BonusItemManager().Balance()) balance->Config.CollectReward.GiveReward();
    OnAdsSuccess.Raise();
}

void AdsBonusStrategy::VideoRewarded(const std::string& adUnitId, const Platform::AdReward& /*reward*/) {
    PopupClosedSuccess(adUnitId);
}

void AdsBonusStrategy::VideoFailed(const std::string& adUnitId, const std::string& /*error*/) {
    PopupClosedNoSuccess(adUnitId);
}

void AdsBonusStrategy::PopupClosedNoSuccess(const std::string& /*adUnitId*/) {
    SetPreloader(false);  // still up when the load failed or expired
    if (status_ == States::Collected) return;
    status_ = States::Ready;
    OnAdsError.Raise();
}

}  // namespace Features
