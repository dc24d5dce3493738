/*
 * Writes a machine's timings from `AccelerationData` into the movement components of the open
 * slot's reels. Every setter looks its entry up through `Find` and leaves the reels alone when
 * there is none. The setters do not repeat the checks that `IsAvailable` makes on the entry, so
 * ask it first. The reels are reached through `SlotMain`, which must have a reel group by then.
 */
#include "slots/view/reels/AccelerateModel.h"

#include <algorithm>
#include <cmath>

#include "core/GameCore.h"
#include "server/account/UserController.h"
#include "slots/engine/control/AccelerateSlotController.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/motion/ReelRotators.h"
#include "slots/view/reels/motion/ReelStarters.h"
#include "slots/view/reels/motion/ReelStoppers.h"
#include "slots/view/reels/motion/ScatterSimpleMoveController.h"

namespace SlotsEngine {
namespace {

constexpr std::string_view kNeverAcceleratedSlot = "Special";
constexpr std::string_view kSlotWithoutWindUp = "Ravod";

int UserSplit() {
    return Core::Game().User->Splits["worldAcceleration"].AsInt();
}

SlotReelGroup& Group() {
    return *SlotMain::Instance()->ReelGroup;
}

// A list fits with one value for all reels or with at least one for each. For 5 reels, 1, 5 or 6
// values pass, while 0 or 3 fail. A NaN in any of the four single times also rules the entry out.
bool Suits(const AccelerateData& data, size_t reelCount) {
    const auto covers = [&](const std::vector<float>& values) {
        return values.size() == 1 || (!values.empty() && values.size() >= reelCount);
    };
    const auto times = {data.QuickSpeed, data.TweenDelay, data.QuickSpinSpeed, data.MaxSpeed};
    return std::ranges::none_of(times, [](float time) { return std::isnan(time); }) && covers(data.SpinSpeed) &&
           covers(data.StartDelay);
}

float ForReel(const std::vector<float>& values, size_t reelId) {
    // Reels past the end take the last value, so a single value serves them all. On an empty list
    // `at` throws, which is why `Suits` refuses one.
    return values.at(std::min(reelId, values.size() - 1));
}

void SetRotatorSpeed(const SceneObject& object, const AccelerateData& data) {
    const auto rotator = object.Find<BaseReelRotator>();
    if (!rotator) return;
    rotator->MaxSpeed = data.MaxSpeed;
    // `QuickSpeed` is a duration despite its name, and the top speed comes from `MaxSpeed`.
    rotator->AccelerationTime = data.QuickSpeed;
}

}  // namespace

bool AccelerateModel::IsAvailable(std::string_view slotId) {
    if (UserSplit() <= 0 || slotId == kNeverAcceleratedSlot) return false;
    split_ = UserSplit();
    const AccelerateData* const data = Find(slotId);
    return data && Suits(*data, Group().Reels.size());
}

std::optional<bool> AccelerateModel::NeedAccelerate() {
    // Absent also when no slot is open, so callers must tell absent from false.
    if (!SlotMain::Active()) return std::nullopt;
    const auto controller = SlotMain::Instance()->SlotController.As<AccelerateSlotController>();
    return controller ? std::optional(controller->NeedAccelerate()) : std::nullopt;
}

void AccelerateModel::SetNormalAcceleration(std::string_view slotId) const {
    const AccelerateData* const data = Find(slotId);
    if (!data) return;
    // A stopper may sit on the group or on a single reel, so both places are written, and a
    // missing one is skipped.
    if (const auto stopper = Group().Object().Find<BaseReelStoper>()) stopper->TweenDelay = data->TweenDelay;
    for (int i = 0; i < std::ssize(Group().Reels); ++i) {
        const SceneObject& reel = Group().Reels[i]->Object();
        SetSpeed(i, slotId);
        if (const auto stopper = reel.Find<BaseReelStoper>()) stopper->TweenDelay = data->TweenDelay;
        if (const auto starter = reel.Find<BaseReelStarter>()) {
            starter->DelayBeforeSpin = ForReel(data->StartDelay, i);
            // Other machines keep the `TimeDelay` their starters already have.
            if (slotId == kSlotWithoutWindUp) starter->TimeDelay = 0;
        }
    }
    // This overload sets the rotators of the group and of all reels by itself, so it runs once,
    // after the loop. The one called inside the loop sets a single reel's turning time.
    SetSpeed(slotId);
}

void AccelerateModel::SetSpeed(std::string_view slotId) const {
    const AccelerateData* const data = Find(slotId);
    if (!data) return;
    SetRotatorSpeed(Group().Object(), *data);
    for (const Ref<BaseReel>& reel : Group().Reels) SetRotatorSpeed(reel->Object(), *data);
}

void AccelerateModel::SetSpeed(int reelId, std::string_view slotId) const {
    const AccelerateData* const data = Find(slotId);
    if (!data) return;
    // A reel with another kind of controller keeps its own time. `at` throws for a reel number
    // outside the group.
    if (const auto controller = Group().Reels.at(reelId)->RotateController.As<ScatterSimpleMoveController>()) {
        controller->RotateTime = ForReel(data->SpinSpeed, reelId);
    }
}

const AccelerateData* AccelerateModel::Find(std::string_view slotId) const {
    const auto found = AccelerationData.find(slotId);
    // The split is read afresh on each call, not taken from `split_`, so the setters work without
    // `IsAvailable` having stored it. The pointer leads into the map and holds only while that
    // entry stays there.
    return found != AccelerationData.end() && UserSplit() > 0 ? &found->second : nullptr;
}

}  // namespace SlotsEngine
