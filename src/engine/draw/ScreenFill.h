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
    /// A dim behind a popup or a dialog: over a view that another veil already dims, it draws nothing, so that a stack
    /// of them does not turn the screen black.
    bool Veil = false;

private:
    BOOST_DESCRIBE_CLASS(ScreenFill, (Renderer), (Sprite, Veil), (), ())
};

}  // namespace Engine
