#pragma once

#include "engine/draw/Renderer.h"
#include "engine/draw/Sprite.h"

namespace Engine {

/// Covers the whole view, whatever its shape and wherever the object is: a dim behind a popup, a curtain, a backdrop.
class ScreenFill final : public Renderer {
public:
    void Draw(Canvas& canvas) const override;
    Rect LocalBounds() const override;

    /// Scaled, in proportion, until it covers the view. Without one, the fill is plain `Color`.
    Asset<Engine::Sprite> Sprite;
    /// A dim behind a popup or a dialog. Only the uppermost veil that shows is drawn, so that a stack of dialogs dims
    /// the screen once, behind the top one.
    bool Veil = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsBelowAnotherVeil() const;

    BOOST_DESCRIBE_CLASS(ScreenFill, (Renderer), (Sprite, Veil), (), ())
};

}  // namespace Engine
