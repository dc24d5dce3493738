/*
 * Moves a reel's column down each frame between StartSpin and StopSpin. The controller owns the
 * icons: the rotator shifts them, then asks it to add one on top or remove those below the window.
 */
#include "slots/view/reels/motion/ReelRotators.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "slots/view/reels/BaseReel.h"
#include "slots/view/reels/motion/BaseMoveController.h"

namespace SlotsEngine {
namespace {

using Engine::Vec3;

float HeightOf(const Ref<IReelIcon>& icon) {
    return icon->Object().LocalPosition().y;
}

}  // namespace

void BaseReelRotator::StartSpin(BaseMoveController& controller) {
    controller_ = &controller;
    speed_ = 0;
}

Vec3 BaseReelRotator::getDelta(const BaseMoveController& controller, bool isAnchorCenter) const {
    if (controller.Icons().empty()) return Vec3(0);
    const Vec3 top = controller.Icons().front()->Object().LocalPosition();
    return {Engine::Vec2(top - controller.Reel->GetIconDefaultPosition(0, isAnchorCenter)), 0};
}

void BaseReelRotator::OnUpdate() {
    if (!controller_) return;
    // At 60 frames a second, the defaults gain 60 / 60 / 0.5 = 2 pixels a frame, reaching 60 in
    // half a second. A zero time gives full speed at once.
    const float gain = AccelerationTime > 0 ? MaxSpeed * Engine::Clock::DeltaTime() / AccelerationTime : MaxSpeed;
    speed_ = std::max(std::min(speed_ + gain, MaxSpeed), 0.0f);

    // A reference to the live column, so the loop below sees each removal and ends.
    const ReelIcons& icons = controller_->Icons();
    for (const Ref<IReelIcon>& icon : icons) {
        icon->Object().SetLocalPosition(icon->Object().LocalPosition() - Vec3(0, speed_, 0));
    }
    // Checked after the move, so the new icon is placed against the top icon's final position for
    // this frame.
    if (icons.empty() || HeightOf(icons.front()) < 0) {
        controller_->AddNextIcon(controller_->GetNextRandomIcon(), ReelEnd::Top);
    }

    // Icons are placed by their centres: half an icon more, and none vanishes while some of it still shows.
    const BaseReel& reel = *controller_->Reel;
    const float outOfSight = -reel.ReelHeight() - reel.IconHeight / 2;
    while (!icons.empty() && HeightOf(icons.back()) < outOfSight) {
        controller_->RemoveIconAt(static_cast<int>(icons.size()) - 1);
    }
}

}  // namespace SlotsEngine
