/*
 * Simulates the ad network with a sheet that counts down. An ad unit must be registered before its
 * request is answered; a finished request marks it loaded, and showing it uses that mark up.
 * Answers go through `AnswerLater`, so events are raised after the call has returned.
 */
#include "platform/desktop/DesktopRewardedAds.h"

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/widgets/ProgressBar.h"
#include "platform/desktop/AnswerLater.h"
#include "platform/desktop/Sheet.h"

namespace Platform {
namespace {

AdReward TheReward() {
    return {.Label = "Bonus", .Amount = 1};
}

}  // namespace

void DesktopRewardedAds::Start(Settings settings) {
    AnswerLater(Bind(this, [this, adUnitId = std::move(settings.AdUnitId)] {
        // Listeners edit `configuration_` itself, so their changes are in place when
        // `OnInitialized` is raised.
        OnBeforeConfiguration.Raise(configuration_);
        OnInitialized.Raise(adUnitId);
    }));
}

void DesktopRewardedAds::LoadRewardedVideoPlugins(const std::vector<std::string>& adUnitIds) {
    adUnits_.insert(adUnitIds.begin(), adUnitIds.end());
}

void DesktopRewardedAds::RequestRewardedVideo(const VideoRequest& request) {
    AnswerLater(Bind(this, [this, adUnitId = request.AdUnitId] { FinishLoading(adUnitId); }));
}

void DesktopRewardedAds::FinishLoading(const std::string& adUnitId) {
    // Checked when the answer is due, so a unit registered just after the request still counts.
    if (!adUnits_.contains(adUnitId)) return OnVideoFailed.Raise(adUnitId, "unknown ad unit");
    if (!LoadError.empty()) return OnVideoFailed.Raise(adUnitId, LoadError);
    loaded_.insert(adUnitId);
    OnVideoLoaded.Raise(adUnitId);
}

std::vector<AdReward> DesktopRewardedAds::GetAvailableRewards(const std::string& adUnitId) const {
    return HasRewardedVideo(adUnitId) ? std::vector{TheReward()} : std::vector<AdReward>();
}

void DesktopRewardedAds::ShowRewardedVideo(const std::string& adUnitId) {
    // The erase uses the video up even when `PlayError` then stops it, so another try needs a new
    // request.
    const std::string error = loaded_.erase(adUnitId) ? PlayError : "no video is loaded";
    const auto show = [=, this] { error.empty() ? Play(adUnitId) : OnVideoFailedToPlay.Raise(adUnitId, error); };
    // No delay, but still deferred, so that a failure isn't raised inside the call.
    AnswerLater(Bind(this, show), 0);
}

void DesktopRewardedAds::Play(const std::string& adUnitId) {
    const Ref<Sheet> sheet = Sheet::Open("AdSheet");
    sheet->OnClosed = Bind(this, [this, adUnitId](bool watched) {
        // Closing the sheet early skips the reward and still raises the closing event.
        if (watched) OnVideoReceivedReward.Raise(adUnitId, TheReward());
        OnVideoClosed.Raise(adUnitId);
    });
    sheet->StartRoutine(CountDown(sheet));
    OnVideoShown.Raise(adUnitId);
}

Routine DesktopRewardedAds::CountDown(Ref<Sheet> sheet) {
    const auto progress = sheet->Part<Engine::ProgressBar>("Progress");
    // With 2.5 of 6 seconds played, the bar is at about 0.42 and the text says 4 s.
    for (float played = 0; played < kLength; played += Engine::Clock::DeltaTime()) {
        progress->SetValue(played / kLength);
        sheet->SetText("Countdown", fmt::format("Reward in {} s", std::ceil(kLength - played)));
        co_await NextFrame();
    }
    // Closes the sheet as accepted, which `Play` takes as watched to the end.
    sheet->Accept();
}

}  // namespace Platform
