/*
 * Listens to the holder button while enabled: a press stores the pointer's world position, and the
 * release measures the distance from it along the chosen axis and raises OnSwipe if that is long
 * enough.
 */
#include "lobby/widgets/UISwipe.h"

#include <cmath>
#include <utility>

#include "engine/widgets/Button.h"
#include "engine/widgets/Pointer.h"

namespace View {

void UISwipe::ScrollThumbButtonDown() {
    // A further press before the release keeps the first starting point.
    if (!swipeStartPosition_) swipeStartPosition_ = CalculateClickWorldPos();
}

void UISwipe::ScrollThumbButtonRelease() {
    // The start is cleared even when the swipe proves too short, so the next press begins afresh.
    const auto start = std::exchange(swipeStartPosition_, std::nullopt);
    if (!start) return;
    const float distance = ToSwipeDistance(CalculateClickWorldPos() - *start);
    if (std::abs(distance) > MinSwipeDistance) OnSwipe.Raise(distance > 0 ? 1 : -1);
}

Engine::Vec3 UISwipe::CalculateClickWorldPos() const {
    // Both ends take the holder's z, so depth adds nothing to their difference.
    return {Engine::Pointer::WorldPosition(), SwipeHolder->Object().Position().z};
}

void UISwipe::OnEnable() {
    if (!SwipeHolder) return;
    SwipeHolder->OnDown.Add(Bind(this, &UISwipe::ScrollThumbButtonDown));
    SwipeHolder->OnRelease.Add(Bind(this, &UISwipe::ScrollThumbButtonRelease));
}

void UISwipe::OnDisable() {
    swipeStartPosition_.reset();  // its release will not be heard
    if (!SwipeHolder) return;
    SwipeHolder->OnDown.Remove(Bind(this, &UISwipe::ScrollThumbButtonDown));
    SwipeHolder->OnRelease.Remove(Bind(this, &UISwipe::ScrollThumbButtonRelease));
}

}  // namespace View
