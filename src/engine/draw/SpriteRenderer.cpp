/*
 * Places a sprite's rectangle about its pivot, before any flip. Drawing mirrors the canvas, while
 * the bounds mirror the rectangle itself.
 */
#include "engine/draw/SpriteRenderer.h"

namespace Engine {

void SpriteRenderer::SetSprite(Asset<Engine::Sprite> sprite) {
    Sprite = std::move(sprite);
    OnSpriteChanged.Raise();
}

Vec2 SpriteRenderer::DrawnSize() const {
    if (!Sprite || (Size.x != 0 && Size.y != 0)) return Size;
    if (Size == Vec2(0)) return Sprite->Size;
    // A 200 x 100 sprite with a `Size` of (50, 0) is scaled by 0.25, to 50 x 25.
    return Sprite->Size * (Size.x != 0 ? Size.x / Sprite->Size.x : Size.y / Sprite->Size.y);
}

void SpriteRenderer::Draw(Canvas& canvas) const {
    if (!Sprite) return;
    canvas.Scale(Mirror());
    canvas.DrawSprite(*Sprite, UnflippedArea(), Color, Blend, Clip);
}

Rect SpriteRenderer::LocalBounds() const {
    const auto [min, max] = UnflippedArea();
    // Mirroring swaps the two edges, so they are put back in order.
    return {glm::min(min * Mirror(), max * Mirror()), glm::max(min * Mirror(), max * Mirror())};
}

Rect SpriteRenderer::UnflippedArea() const {
    const Vec2 size = DrawnSize();
    return Rect::FromSize(-size * Pivot.value_or(Sprite ? Sprite->Pivot : Vec2(0.5f)), size);
}

}  // namespace Engine
