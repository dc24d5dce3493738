#pragma once

/// Starts the rewarded-video network once a run, and drives it. What becomes of a video is heard from the events of
/// `Platform::RewardedAds()`.
namespace Core::MoPubCreator {

/// After the login, which brings the ad settings. Calling it again changes nothing.
void Create();

// Videos can be had when both are true.
/// `Create` has been called, in a store that allows ads.
bool IsAvailable();
bool IsInitialized();

void LoadVideo();
bool HasVideo();
/// False when none is loaded.
bool OpenVideo();

}  // namespace Core::MoPubCreator
