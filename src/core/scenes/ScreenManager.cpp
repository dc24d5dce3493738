/*
 * Sets the display's sleep timeout, with a delayed return to the system's setting, records the
 * wanted orientation and captures the frame.
 */
#include "core/scenes/ScreenManager.h"

#include "core/GameCore.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/draw/Screen.h"
#include "engine/window/Window.h"

namespace Core::ScreenManager {
namespace {

constexpr int kLongSleepTimeout = 600;   // seconds
constexpr float kSleepReturnDelay = 60;  // seconds

// Only a record of the wish; nothing here turns the window.
struct WantedOrientation {
    ScreenOrientation Value = ScreenOrientation::LandscapeRight;
};

void ReturnToSystemSetting() {
    Engine::Screen::SetSleepTimeout(Engine::Screen::kSystemSleepSetting);
}

void HoldSleepTimeout(int timeout) {
    // A return left over from `EnableScreenSleep` would otherwise end the new hold within a
    // minute.
    if (GameCore::Active()) Timers().RemoveDelayedCallsTo(ReturnToSystemSetting);
    Engine::Screen::SetSleepTimeout(timeout);
}

}  // namespace

void NeverScreenSleep() {
    HoldSleepTimeout(Engine::Screen::kNeverSleep);
}

void DisableScreenSleep() {
    HoldSleepTimeout(kLongSleepTimeout);
}

void EnableScreenSleep() {
    if (!GameCore::Active()) return;
    // Restarts the minute: after calls at 0 and 40 seconds the setting returns at 100.
    Timers().RemoveDelayedCallsTo(ReturnToSystemSetting);
    Timers().DelayedCall(kSleepReturnDelay, ReturnToSystemSetting);
}

void RestoreScreenSleep() {
    ReturnToSystemSetting();
}

Routine TakeScreenshot(Callback<void(const std::string& png)> callback) {
    // Waits until the frame is finished, so that the picture is complete.
    co_await EndOfFrame();
    callback(Engine::Service<Engine::Window>().Capture().ToPng());
}

ScreenOrientation Orientation() {
    return Engine::Service<WantedOrientation>().Value;
}

void SetPortriat() {
    Engine::Service<WantedOrientation>().Value = ScreenOrientation::Portrait;
}

void SetLandscape() {
    Engine::Service<WantedOrientation>().Value = ScreenOrientation::LandscapeRight;
}

}  // namespace Core::ScreenManager
