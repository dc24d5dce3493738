#pragma once

#include "engine/draw/SpriteRenderer.h"

namespace View {

/// A sprite that blends into a second picture, drawn over the same area.
class LerpSprite : public Engine::SpriteRenderer {
public:
    void Draw(Engine::Canvas& canvas) const override;

    /// Without one it is an ordinary sprite.
    Engine::Asset<Engine::Sprite> SecondSprite;
    float Mix = 0;  // 0 shows the first picture, 1 the second

private:
    BOOST_DESCRIBE_CLASS(LerpSprite, (Engine::SpriteRenderer), (SecondSprite, Mix), (), ())
};

/// The name for one that uses `Clip`, which cuts both pictures alike.
class LerpClippedSprite final : public LerpSprite {
    BOOST_DESCRIBE_CLASS(LerpClippedSprite, (LerpSprite), (), (), ())
};

}  // namespace View
