#pragma once

#include <string>

#include "engine/base/Callback.h"
#include "engine/objects/Routine.h"

/// Keeps the display awake through long automatic play.
namespace Core::ScreenManager {

void NeverScreenSleep();
/// Lets it sleep after ten idle minutes.
void DisableScreenSleep();
/// Goes back to the system's own setting a minute after the last call.
void EnableScreenSleep();
/// Goes back at once. For the core's end, which takes the minute's timer and every holder with it.
void RestoreScreenSleep();

/// Hands over this frame's picture as the bytes of a PNG file.
Routine TakeScreenshot(Callback<void(const std::string& png)> callback);

/// How a phone would be held. A desktop window keeps the shape that the player gives it.
enum class ScreenOrientation { LandscapeRight, Portrait };

ScreenOrientation Orientation();
void SetPortriat();
void SetLandscape();

}  // namespace Core::ScreenManager
