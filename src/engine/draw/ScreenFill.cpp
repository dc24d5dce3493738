/*
 * Draws a fill over the visible world. Enabled fills list themselves in a service, where a veil
 * looks for another one above it and, if there is one, leaves the dimming to it.
 */
#include "engine/draw/ScreenFill.h"

#include <algorithm>
#include <vector>

#include "engine/base/Service.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/DrawOrder.h"

namespace Engine {
namespace {

struct RunningFills : std::vector<const ScreenFill*> {};

}  // namespace

void ScreenFill::OnEnable() {
    Renderer::OnEnable();
    Service<RunningFills>().push_back(this);
}

void ScreenFill::OnDisable() {
    std::erase(Service<RunningFills>(), this);
    Renderer::OnDisable();
}

bool ScreenFill::IsBelowAnotherVeil() const {
    const DrawOrder mine = DrawOrder::Of(Object());
    return std::ranges::any_of(Service<RunningFills>(), [&](const ScreenFill* other) {
        // A veil faded out completely does not count, so the one below it still dims.
        return other != this && other->Veil && other->Color.A > 0 && other->IsRunning() &&
               DrawOrder::Of(other->Object()) > mine;
    });
}

void ScreenFill::Draw(Canvas& canvas) const {
    if (Veil && IsBelowAnotherVeil()) return;
    const Rect view = Camera::VisibleWorld();
    // The view is in world coordinates, so the object's own transform must not apply.
    canvas.SetTransform(glm::mat4(1));
    if (!Sprite) return canvas.FillRect(view, Color);

    const Vec2 stretch = view.Size() / Sprite->Size;
    // The larger ratio covers both axes: a 100 x 100 sprite over a 1920 x 1080 view grows 19.2
    // times, to 1920 x 1920.
    const Vec2 size = Sprite->Size * std::max(stretch.x, stretch.y);
    canvas.DrawSprite(*Sprite, Rect::FromSize(view.Center() - size / 2.f, size), Color);
}

Rect ScreenFill::LocalBounds() const {
    const Rect view = Camera::VisibleWorld();
    return {Object().ToLocal({view.Min, 0}), Object().ToLocal({view.Max, 0})};
}

}  // namespace Engine
