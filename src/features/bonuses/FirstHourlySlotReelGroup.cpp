/*
 * Adds to the base lock update by copying the stored progress of one reel to the bar on its lock.
 * A missing link on the way to that lock is logged and ends the update, after the base part has
 * run.
 */
#include "features/bonuses/FirstHourlySlotReelGroup.h"

#include "engine/widgets/ProgressBar.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotComponents.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/hud/SlotUIController.h"
#include "util/log/AppLogger.h"

namespace Features {

void FirstHourlySlotReelGroup::UpdateLockReels() {
    SlotReelGroup::UpdateLockReels();
    using Core::AppLogger::LogError;
    const auto components = SlotsEngine::SlotMain::Instance()->SlotComponents;
    if (!components) return LogError("SlotComponents are missing");
    const Ref<SlotsEngine::SlotUIController> hud = components->SlotUI;
    if (!hud) return LogError("SlotUI is missing");
    if (hud->ReelLocks.size() < Reels.size()) return LogError("Slot ReelLocks are wrong length");
    const Ref<SceneObject> lock = hud->ReelLocks.at(LockTwo);
    if (!lock) return LogError("Slot LockTwo is missing");

    const std::vector<double>& stored = SlotsEngine::SlotMainData::Instance()->LockReelProgress;
    // Stored progress that does not cover all the reels counts as 0. Values above 1 are capped
    // below, so 1.3 fills the bar just as 1 does.
    const double progress = stored.size() < Reels.size() ? 0.0 : stored.at(LockTwo);
    if (const auto bar = lock->FindInChildren<Engine::ProgressBar>(Engine::Search::IncludeInactive)) {
        bar->SetValue(static_cast<float>(std::min(progress, 1.0)));
    }
}

}  // namespace Features
