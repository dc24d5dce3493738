/*
 * Lets the game load and show rewarded videos, naming each by its ad unit id and hearing results
 * through events. A run starts the network, registers its ad units, requests a video and shows it
 * once `OnVideoLoaded` comes. Failures have two events, one for loading and one for playing, both
 * with the ad unit and an error text.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace Platform {

/// What the ad network is about to start with. Listeners may change it.
struct AdsConfiguration {
    struct MediatedNetwork {
        std::string Name;
        std::map<std::string, std::string> Configuration;
    };
    std::vector<MediatedNetwork> MediatedNetworks;
};

struct AdReward {
    std::string Label;
    float Amount = 0;
};

/// The rewarded-video network. It answers through its events, never from inside a call.
class IRewardedAds {
public:
    enum class LogLevel { Info = 30, None = 70 };

    struct Settings {
        LogLevel Log = LogLevel::None;
        std::string ItunesAppId;
        std::string AdUnitId;
    };

    struct VideoRequest {
        // Outside the range of real coordinates (90 and 180 degrees at most), so it can't be
        // mistaken for a place.
        static constexpr double kNoLocation = 99999;

        std::string AdUnitId;
        std::string CustomerId;
        double Latitude = kNoLocation;
        double Longitude = kNoLocation;
    };

    using AdUnitEvent = Event<const std::string&>;
    using FailureEvent = Event<const std::string& /*adUnitId*/, const std::string& /*error*/>;

    virtual ~IRewardedAds() = default;

    /// Raises `OnBeforeConfiguration`, then `OnInitialized`.
    virtual void Start(Settings settings) = 0;
    virtual void LoadRewardedVideoPlugins(const std::vector<std::string>& adUnitIds) = 0;

    virtual void RequestRewardedVideo(const VideoRequest& request) = 0;
    virtual bool HasRewardedVideo(const std::string& adUnitId) const = 0;
    virtual std::vector<AdReward> GetAvailableRewards(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedVideo(const std::string& adUnitId) = 0;

    Event<AdsConfiguration&> OnBeforeConfiguration;
    AdUnitEvent OnInitialized;

    AdUnitEvent OnVideoLoaded;
    FailureEvent OnVideoFailed;
    AdUnitEvent OnVideoExpired;
    AdUnitEvent OnVideoShown;
    // In the desktop form this comes instead of `OnVideoShown` and `OnVideoClosed`.
    FailureEvent OnVideoFailedToPlay;
    AdUnitEvent OnVideoClicked;
    /// Before `OnVideoClosed`.
    Event<const std::string& /*adUnitId*/, const AdReward&> OnVideoReceivedReward;
    // Comes with or without a reward, so a listener must note whether `OnVideoReceivedReward` came
    // first.
    AdUnitEvent OnVideoClosed;
};

}  // namespace Platform
