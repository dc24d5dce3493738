#include "features/offers/strategies/AdsBonusStrategy.h"

#include "core/GameCore.h"
#include "core/scenes/SceneController.h"
#include "features/offers/BaseOfferBalance.h"
#include "features/offers/BaseOfferManager.h"
#include "platform/IRewardedAds.h"
#include "platform/Services.h"
#include "server/account/UserController.h"
#include "server/integrations/MoPubCreator.h"
#include "server/sync/ServerSyncService.h"

namespace Features {
namespace {

namespace Ads = Core::MoPubCreator;
using Hold = Core::ServerConnector::Hold;

/// A video that plays on after its offer has stopped. Watched to its end, it pays the account that it was shown to:
/// through that login while it lasts, or else with the account's last update, ahead of the next login, which waits.
class VideoPlayingOn final : public Engine::Tracked {
public:
    /// One video plays at a time, so a new one takes the place of any before.
    static void Keep(std::shared_ptr<Core::UserController> watcher, Core::CollectReward reward,
                     std::unique_ptr<Hold> hold);

private:
    VideoPlayingOn(std::shared_ptr<Core::UserController> watcher, Core::CollectReward reward,
                   std::unique_ptr<Hold> hold);

    void Earned();
    /// The last thing it does: it goes, and the next login may begin.
    void Ended();

    std::shared_ptr<Core::UserController> watcher_;
    Core::CollectReward reward_;
    std::unique_ptr<Hold> hold_;
};

struct VideosPlayingOn {
    std::unique_ptr<VideoPlayingOn> Video;
};

void VideoPlayingOn::Keep(std::shared_ptr<Core::UserController> watcher, Core::CollectReward reward,
                          std::unique_ptr<Hold> hold) {
    Engine::Service<VideosPlayingOn>().Video.reset(
        new VideoPlayingOn(std::move(watcher), std::move(reward), std::move(hold)));
}

VideoPlayingOn::VideoPlayingOn(std::shared_ptr<Core::UserController> watcher, Core::CollectReward reward,
                               std::unique_ptr<Hold> hold)
    : watcher_(std::move(watcher)), reward_(std::move(reward)), hold_(std::move(hold)) {
    Platform::IRewardedAds& ads = Platform::RewardedAds();
    ads.OnVideoReceivedReward.Add(Bind(this, [this](const std::string&, const Platform::AdReward&) { Earned(); }));
    ads.OnVideoClicked.Add(Bind(this, [this](const std::string&) { Earned(); }));
    ads.OnVideoClosed.Add(Bind(this, [this](const std::string&) { Ended(); }));
    ads.OnVideoExpired.Add(Bind(this, [this](const std::string&) { Ended(); }));
    ads.OnVideoFailedToPlay.Add(Bind(this, [this](const std::string&, const std::string&) { Ended(); }));
}

void VideoPlayingOn::Earned() {
    if (watcher_) {
        reward_.AddTo(*watcher_);
        Core::ServerSyncService::SendInItsLogin(watcher_);
    }
    Ended();
}

void VideoPlayingOn::Ended() {
    Engine::Service<VideosPlayingOn>().Video.reset();
}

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
    if (status_ == States::Open) {
        const auto& balance = BonusItemManager().Balance();
        VideoPlayingOn::Keep(std::move(watcher_), balance ? balance->Config.CollectReward : Core::CollectReward(),
                             std::move(hold_));
        status_ = States::Ready;
    }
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
    if (Core::GameCore::Active()) watcher_ = Core::Game().User;
    hold_ = Core::ServerConnector::Instance()->TakeHold();
    OnAdsOpen.Raise();
}

// The offer pays, not its row: the video plays over whatever comes, and the room may be gone before it ends.
void AdsBonusStrategy::PopupClosedSuccess(const std::string& /*adUnitId*/) {
    if (status_ != States::Open) return;
    status_ = States::Collected;
    if (const auto& balance = BonusItemManager().Balance()) balance->Config.CollectReward.GiveReward();
    watcher_ = nullptr;
    hold_ = nullptr;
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
    watcher_ = nullptr;
    hold_ = nullptr;
    OnAdsError.Raise();
}

}  // namespace Features
