#pragma once

#include <set>

#include "engine/objects/Routine.h"
#include "platform/IRewardedAds.h"

namespace Platform {

class Sheet;

/// Plays a short ad for the game itself. Watched to its end it earns the reward; it can be closed before that.
class DesktopRewardedAds final : public IRewardedAds, public Engine::Tracked {
public:
    static constexpr float kLength = 6;  // seconds

    void Start(Settings settings) override;
    void LoadRewardedVideoPlugins(const std::vector<std::string>& adUnitIds) override;

    void RequestRewardedVideo(const VideoRequest& request) override;
    bool HasRewardedVideo(const std::string& adUnitId) const override { return loaded_.contains(adUnitId); }
    std::vector<AdReward> GetAvailableRewards(const std::string& adUnitId) const override;
    void ShowRewardedVideo(const std::string& adUnitId) override;

    const AdsConfiguration& Configuration() const { return configuration_; }

    // How it can be made to go wrong.
    std::string LoadError;
    std::string PlayError;

private:
    void FinishLoading(const std::string& adUnitId);
    void Play(const std::string& adUnitId);
    static Routine CountDown(Ref<Sheet> sheet);

    AdsConfiguration configuration_{.MediatedNetworks = {{.Name = "Test"}}};
    std::set<std::string> adUnits_;
    std::set<std::string> loaded_;
};

}  // namespace Platform
