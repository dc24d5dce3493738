/*
 * Recomputes scale and position from the camera's rectangle and writes them only when they differ
 * from the object's own. OnCreate first turns the older scene fields into AnchorPoint and
 * AnchorCamera, so that UpdateTransform has one form to deal with.
 */
#include "lobby/layout/AutoCameraScale.h"

#include <utility>

#include "engine/draw/Camera.h"
#include "engine/draw/Screen.h"

namespace View {

using namespace Engine;

void AutoCameraScale::OnCreate() {
    constexpr int kSide = 3;  // points in a row, and rows
    // The old number counts rows from the top, the enum value from the bottom: 0 becomes 6, 5
    // stays 5 and 8 becomes 2. Numbers outside 0 to 8 leave AnchorPoint as it was.
    if (const int number = std::exchange(anchor_, kNoAnchor); number >= 0 && number < kSide * kSide) {
        const int rowFromBottom = kSide - 1 - number / kSide;
        AnchorPoint = static_cast<Engine::AnchorPoint>(rowFromBottom * kSide + number % kSide);
    }
    if (const auto holder = std::exchange(spriteCamera_, nullptr)) AnchorCamera = holder->Find<Camera>();
}

void AutoCameraScale::UpdateTransform() {
    if (!AnchorCamera) return;
    Rect area = AnchorCamera->WorldRect();
    // The proportion is then the design area's own, so the window's shape no longer decides the
    // enlargement.
    if (AnchorToNativeBounds) area = Rect::FromSize(area.Center() - Screen::kDesignSize / 2.f, Screen::kDesignSize);

    Scale.Proportion = area.Size().y / area.Size().x;
    // A view of 1024 by 768 measures 0.75, above 0.6: with a ScaleFactor of 1.2, an offset of 50
    // becomes 60.
    const float factor = Scale.Proportion > Scale.MaxProportion ? Scale.ScaleFactor : 1;

    const Vec3 scale = Scale.DefaultScale * Vec3(factor, factor, 1);
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
    const Vec2 position = PointOf(area, AnchorPoint) + AnchorOffsetPixels * factor;
    if (Vec2(Object().Position()) != position) Object().SetPosition(position);
}

}  // namespace View
