/*
 * Remembers where the pointer went down and, when it comes up, compares the movement with a
 * threshold fixed at creation.
 */
#include "lobby/widgets/SwipeController.h"

#include <cmath>
#include <utility>

#include "engine/base/Service.h"
#include "engine/widgets/Input.h"
#include "util/geometry/ScreenHelper.h"

namespace View {

using namespace Engine;

void SwipeController::OnCreate() {
    threshold_ = Amplitude * Core::ScreenHelper::Scale() / 2;
}

void SwipeController::OnUpdate() {
    const Input& input = Service<Input>();
    if (input.PointerWentDown()) pressPosition_ = input.PointerPosition();
    if (!input.PointerWentUp() || !pressPosition_) return;

    // Taking the position also clears it, so one press is judged once.
    const Vec2 moved = input.PointerPosition() - *std::exchange(pressPosition_, std::nullopt);
    if (Horizontal) Report(moved.x, moved.y);
    if (Vertical) Report(moved.y, moved.x);
}

void SwipeController::Report(float along, float across) const {
    // With a threshold of 100, 120 along and 60 across is a swipe, but 120 and 61 is not. The
    // ratio also keeps a diagonal from counting on both axes.
    if (std::abs(along) > threshold_ && std::abs(along) >= 2 * std::abs(across)) OnSwipe(along < 0 ? -1 : 1);
}

}  // namespace View
