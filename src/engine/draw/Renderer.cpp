/*
 * Finds the upright world rectangle around a renderer's local bounds, and tests it against what
 * the camera sees.
 */
#include "engine/draw/Renderer.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Canvas.h"

namespace Engine {

Rect Renderer::WorldBounds() const {
    return WorldBoundsOf(Object(), LocalBounds());
}

bool Renderer::IsVisible() const {
    return IsRunning() && !WorldBounds().Intersection(Camera::VisibleWorld()).IsEmpty();
}

Rect WorldBoundsOf(const SceneObject& object, const Rect& local) {
    const Vec2 center = object.ToWorld({local.Center(), 0});
    // Starts as a point inside the result, so that the unions add nothing but the corners.
    Rect bounds{center, center};
    for (const Vec2 corner : Canvas::CornersOf(local)) {
        const Vec2 point = object.ToWorld({corner, 0});
        bounds = bounds.Union({point, point});
    }
    return bounds;
}

}  // namespace Engine
