#include "engine/draw/ScreenFill.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"

namespace Engine {

void ScreenFill::Draw(Canvas& canvas) const {
    if (Veil && !canvas.TakeVeil(Color.A)) return;
    const Rect view = Camera::VisibleWorld();
    canvas.SetTransform(glm::mat4(1));
    if (!Sprite) return canvas.FillRect(view, Color);

    const Vec2 stretch = view.Size() / Sprite->Size;
    const Vec2 size = Sprite->Size * std::max(stretch.x, stretch.y);
    canvas.DrawSprite(*Sprite, Rect::FromSize(view.Center() - size / 2.f, size), Color);
}

Rect ScreenFill::LocalBounds() const {
    const Rect view = Camera::VisibleWorld();
    return {Object().ToLocal({view.Min, 0}), Object().ToLocal({view.Max, 0})};
}

}  // namespace Engine
