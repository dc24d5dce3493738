#include "lobby/widgets/LerpSprite.h"

#include <algorithm>

#include "engine/draw/Sprite.h"

namespace View {

void LerpSprite::Draw(Engine::Canvas& canvas) const {
    if (!Sprite || !SecondSprite) return SpriteRenderer::Draw(canvas);

    const float mix = std::clamp(Mix, 0.f, 1.f);
    canvas.Scale(Mirror());
    // The lower picture stays solid under the upper one, or the scene would show through halfway.
    if (mix < 1) canvas.DrawSprite(*Sprite, UnflippedArea(), Color, Blend, Clip);
    if (mix > 0) canvas.DrawSprite(*SecondSprite, UnflippedArea(), Color.WithAlpha(Color.A * mix), Blend, Clip);
}

}  // namespace View
