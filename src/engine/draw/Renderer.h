#pragma once

#include "engine/draw/Sorted.h"

namespace Engine {

class Canvas;

/// A component that draws, while it is enabled and its object active.
class Renderer : public Sorted {
public:
    /// The canvas is set to the object's coordinates and applies `Intensity`; applying `Color` is up to the subclass.
    /// It must not change the scene.
    virtual void Draw(Canvas& canvas) const = 0;

    virtual Rect LocalBounds() const = 0;
    Rect WorldBounds() const;

    /// It is running, and some of its bounds are on screen.
    bool IsVisible() const;

    /// Multiplies the light: 0 is black, and from 1 to 2 it glows brighter than its picture.
    float Intensity = 1;

private:
    BOOST_DESCRIBE_CLASS(Renderer, (Sorted), (Intensity), (), ())
};

/// The upright rectangle in the world around a rectangle of the object's own.
Rect WorldBoundsOf(const SceneObject& object, const Rect& local);

}  // namespace Engine
