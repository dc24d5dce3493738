#pragma once

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "features/offers/strategies/DefaultOfferStrategy.h"
#include "server/requests/ServerConnector.h"

namespace Core {
class UserController;
}

namespace Platform {
struct AdReward;
}

namespace Features {

/// A bonus paid for watching a rewarded video. It drives one video at a time and pays the offer's reward for each one
/// that earns it, whether or not the row that asked for it is still there. Its handlers of the ad network go with it,
/// so a relogin leaves none behind.
///
/// A video belongs to the account that it was shown to. If the offer stops while one plays, as at a relogin or an
/// account change, the video still pays that account once it has been watched to its end, and the next login waits
/// for its end, so that it reads the balance with the reward.
class AdsBonusStrategy final : public DefaultOfferStrategy, public Engine::Tracked {
public:
    static constexpr std::string_view kPrefix = "Ads";

    enum class States { Inactive, Ready, Loading, Open, Collected };

    /// Also starts the rewarded-video network.
    explicit AdsBonusStrategy(BaseOfferManager& offer);

    /// Videos can be had.
    bool IsActive() const override;
    States Status() const { return status_; }

    void Start() override;
    void Stop() override;
    /// Loads a video and shows it; nothing while one is loading.
    void StartAction() override;

    Event<> OnAdsOpen;
    /// Once a video, whether the reward or the click comes first; the reward has been paid.
    Event<> OnAdsSuccess;
    Event<> OnAdsError;

private:
    void Subscribe(bool subscribe);
    void VideoLoaded(const std::string& adUnitId);
    void PopupOpened(const std::string& adUnitId);
    void PopupClosedSuccess(const std::string& adUnitId);
    void PopupClosedNoSuccess(const std::string& adUnitId);
    void VideoRewarded(const std::string& adUnitId, const Platform::AdReward& reward);
    void VideoFailed(const std::string& adUnitId, const std::string& error);

    States status_ = States::Inactive;
    std::shared_ptr<Core::UserController> watcher_;  // while a video is open
    std::unique_ptr<Core::ServerConnector::Hold> hold_;
};

}  // namespace Features
