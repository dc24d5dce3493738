#pragma once

#include <optional>

#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace Engine {

/// Draws a sprite: plain, stretched, nine-sliced or clipped.
class SpriteRenderer : public Renderer {
public:
    /// Changes the sprite and raises `OnSpriteChanged`.
    void SetSprite(Asset<Engine::Sprite> sprite);

    /// `Size`, with the sprite's own proportions for what it leaves open.
    Vec2 DrawnSize() const;

    void Draw(Canvas& canvas) const override;
    /// Of the whole sprite, whatever the clip.
    Rect LocalBounds() const override;

    Asset<Engine::Sprite> Sprite;
    /// 0 along both axes is the sprite's own size; 0 along one keeps its proportions. A sprite with slices keeps its
    /// borders.
    Vec2 Size{0};
    /// The object's position, in fractions of the size from the lower left, if not the sprite's own.
    std::optional<Vec2> Pivot;
    /// The part that shows, in fractions of the size from the lower left.
    Rect Clip = Canvas::kWhole;
    /// Mirrors it about the pivot.
    bool FlipX = false;
    bool FlipY = false;
    Engine::Blend Blend = Engine::Blend::Normal;

    Event<> OnSpriteChanged;

protected:
    Rect UnflippedArea() const;
    Vec2 Mirror() const { return {FlipX ? -1 : 1, FlipY ? -1 : 1}; }

private:
    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Renderer), (Sprite, Size, Pivot, Clip, FlipX, FlipY, Blend), (), ())
};

}  // namespace Engine
