/*
 * Holds cells or whole reels still by overriding a few calls of the controller chain. Two layers
 * lock the cells marked in the user data for the next step and free them before the lines are
 * shown; one of these also keeps the running win equal to the latest step's payout. The third
 * derives reel locks from the player's progress and applies them to the reels and their lock
 * views.
 */
#include "slots/engine/mechanics/LockMechanics.h"

#include <algorithm>
#include <utility>

#include "core/GameCore.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotComponents.h"
#include "slots/engine/mechanics/ReelMapUtil.h"
#include "slots/view/hud/SlotUIController.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/motion/BaseMoveController.h"
#include "slots/view/wins/BaseLinesAnimator.h"
#include "util/scene/SceneObjectUtils.h"

namespace SlotsEngine {
namespace {

// Reels count from 0, so these are the fourth and the fifth.
constexpr int kMissionReel = 3;
constexpr int kMoneyReel = 4;

void LockMarkedCells(SlotReelGroup& reels) {
    const BaseSlotUserData& user = *SlotMainData::Instance()->UserData;
    // Without lock data no cell is locked here.
    if (user.LockIcons()) reels.SetLockIcons(user.Reels, *user.LockIcons(), true);
}

void UpdateUnlockProgress() {
    const auto& thresholds = SlotMainData::Instance()->SlotModel->AdditionalConfig.LockReelsLogic;
    const auto measure = [&](int reel, const std::string& key, double reached) {
        const auto threshold = thresholds.find(key);
        // A threshold missing from the configuration leaves that reel's lock as it was. With a
        // threshold of 12, reaching 3 gives 0.25 and keeps it locked, and reaching 12 gives 1 and
        // opens it.
        if (threshold != thresholds.end()) ReelMapUtil::LockReelProgress(reel, reached / threshold->second);
    };
    const Core::UserController& user = *Core::Game().User;
    // "Level" wins if both keys are present; either one is compared with the current mission.
    measure(kMissionReel, thresholds.count("Level") > 0 ? "Level" : "Mission", user.CurrentMission());
    measure(kMoneyReel, "MoneySpent", user.MoneySpent);
}

}  // namespace

void LockIconsMechanic::LockIconsOnNextStep() {
    LockMarkedCells(*SlotComponents().ReelGroup);
}

void LockIconsMechanic::UnlockIconsBeforeLinesAnim() {
    SlotComponents().ReelGroup->UnlockIcons();
}

void LockWinLinesMechanic::SpinPreStart() {
    steps_.Reset(ProgressBar);
    BaseInstance->SpinPreStart();
}

void LockWinLinesMechanic::PreWinAnimation() {
    SlotComponents().LinesAnimator->SkipAllLinesAnimation = true;
    BaseInstance->PreWinAnimation();
}

// A step's lines include those before it, so the win grows to them rather than by them: what is shown is owed, also
// when the spin is cut short, and the last step makes it whole.
void LockWinLinesMechanic::SlotAllLinesAnimation() {
    // Called on the outermost layer, so that other layers can free their cells as well.
    Instance()->UnlockIconsBeforeLinesAnim();
    SlotMainData& data = *SlotMainData::Instance();
    const SpinStepModel* step = data.SpinResult.GetCurrentStep();
    if (!step) return;
    // The member outlives the spin. Without this, the first step would subtract the last payout of
    // the spin before.
    if (data.SpinResult.CurrentStep == 0) linesWon_ = 0;
    // Takes back what the previous step showed and adds this step's total. Payouts of 100 and then
    // 250 bring a win of 0 to 100 and then to 250, not 350.
    data.SetWin(data.Win() - std::exchange(linesWon_, step->Payout) + step->Payout);
}

void LockWinLinesMechanic::LockIconsOnNextStep() {
    LockMarkedCells(*SlotComponents().ReelGroup);
    steps_.Advance(ProgressBar);
}

void LockWinLinesMechanic::UnlockIconsBeforeLinesAnim() {
    SlotComponents().ReelGroup->UnlockIcons();
}

void LockReelsMechanic::Init() {
    // Goes through the whole chain first, so the locks are in place before the inner layers
    // initialise.
    Instance()->LockUnlockIconsBeforeSpin();
    BaseInstance->Init();
}

void LockReelsMechanic::LockUnlockIconsBeforeSpin() {
    // Comes first because it rewrites the lock list that is read below.
    UpdateUnlockProgress();

    SlotReelGroup& group = *SlotComponents().ReelGroup;
    const std::vector<int>& locks = SlotMainData::Instance()->UserData->LockedReels();
    const std::vector<Ref<SceneObject>>& lockViews = SlotComponents().SlotUI->ReelLocks;
    // Locks beyond the last reel are ignored. A reel without a lock view is still stopped, only
    // with nothing shown on it.
    for (size_t reel = 0; reel < std::min(locks.size(), group.Reels.size()); ++reel) {
        const bool isLocked = locks[reel] == 1;
        group.Reels[reel]->RotateController->RotateEnabled = !isLocked;
        if (reel < lockViews.size()) Core::SceneObjectUtils::SafeSetActive(lockViews[reel], isLocked);
    }
    group.UpdateLockReels();
}

}  // namespace SlotsEngine
