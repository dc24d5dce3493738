/*
 * Measures a box, either the parent's anchored rectangle or the main camera's view, then scales
 * and places the object by it. UpdateResolution records the box before FitTo uses it; OnLateUpdate
 * starts new fits through CreateBounds, which waits for the end of the frame.
 */
#include "lobby/layout/ResizerSystem.h"

#include "engine/draw/Renderer.h"
#include "engine/widgets/AnchoredRect.h"
#include "lobby/layout/ViewSize.h"
#include "lobby/tools/Gizmos.h"
#include "util/geometry/CameraExtentions.h"

namespace View {

using namespace Engine;

void ResizerSystem::UpdateResolution() {
    const Ref<SceneObject> parent = Object().Parent();
    if (const Ref<AnchoredRect> frame = parent ? parent->Find<AnchoredRect>() : nullptr) {
        resolution_ = frame->Size();
        cameraBounds_ = WorldBoundsOf(*parent, frame->Area());
        FitTo(resolution_);
    } else if (const Ref<Camera> camera = Camera::Main()) {
        // Kept in pixels, because HasResized compares it with the camera's pixel size; the fit
        // itself uses the box's size in the world.
        resolution_ = camera->PixelSize();
        cameraBounds_ = UseSafeArea ? Core::CameraExtentions::safeArea(*camera) : camera->WorldRect();
        FitTo(cameraBounds_.Size());
    }
}

void ResizerSystem::OnStart() {
    ShowGizmos = false;
    StartRoutine(CreateBounds());
}

void ResizerSystem::OnLateUpdate() {
    constexpr Vec2 kSecondOutline{0.5f};
    if (ShowGizmos && resolution_.x > 0) Gizmos::DoubleWireBox(cameraBounds_, kSecondOutline);

    if (!watch_.IsDue(UpdateInterval)) return;
    // A rectangle's child seldom has the camera's size, and so follows its parent at every check.
    const Ref<Camera> camera = Camera::Main();
    if (IsModified || !camera || HasResized(*camera, resolution_)) StartRoutine(CreateBounds());
}

Routine ResizerSystem::CreateBounds() {
    co_await EndOfFrame();
    UpdateResolution();
}

void ResizerSystem::FitTo(Vec2 size) {
    IsModified = false;
    const Vec2 ratios = size / BaseResolution;
    // The larger ratio covers both axes: a box of 1920 by 1650 over a base of 1920 by 1100 has
    // ratios 1 and 1.5, so the scale is 1.5 and the width is cropped.
    const float scale = CustomScale > 0 ? CustomScale : std::max(ratios.x, ratios.y);
    Object().SetLocalScale({scale, scale, 1});

    // The size is divided by the scale, so a scale of 0 must not get here.
    if (const Ref<AnchoredRect> rect = Object().Find<AnchoredRect>(); rect && scale > 0) {
        rect->SizeDelta = size / scale;
        rect->AnchorMin = Vec2(0);
        rect->AnchorMax = Vec2(1);
        rect->Pivot = Anchor;
        rect->SetAnchoredPosition(Vec2(0));  // or it would move to its new anchors after being placed
    }
    // An Anchor of 0 puts the object at the box's lower left, 0.5 at its middle and 1 at its upper
    // right.
    Object().SetPosition(cameraBounds_.Min + cameraBounds_.Size() * Anchor);
}

}  // namespace View
