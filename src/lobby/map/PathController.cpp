/*
 * Turns the target on the spot, then moves it along the path points while taking back half of that
 * turn.
 */
#include "lobby/map/PathController.h"

#include "engine/motion/Sequence.h"

namespace View {

using namespace Engine;

Routine PathController::Fly() {
    if (PathPoints.empty()) co_return;

    co_await EndOfFrame();
    // Two incremental loops of half the duration each add the angle, so 30 degrees ends as 60.
    co_await Tween::Rotate(Target, RotateAngle, Duration / 2).SetRelative().SetLoops(2, LoopType::Incremental);

    const PathOptions options{.Type = PathType, .Mode = PathMode, .Resolution = Resolution, .LookAhead = LookAhead};
    co_await Sequence(this)
        .Append(Tween::FollowPath(Target, PathPoints, Duration, options).SetEase(Ease::InOutSine))
        .Join(Tween::Rotate(Target, -RotateAngle, Duration).SetRelative());
}

}  // namespace View
