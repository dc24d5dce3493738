#pragma once

#include "engine/draw/Camera.h"

namespace Core {

namespace BoundsExtentions {

/// The part of `target` inside `reducer`. Each box's minimum is taken to be its corner nearer the origin, so a box that
/// lies more to the left of or below the origin comes out inverted, as do boxes that do not overlap.
Engine::Rect Reduce(Engine::Rect target, Engine::Rect reducer);

}  // namespace BoundsExtentions

/// What a camera shows, in the world.
namespace CameraExtentions {

inline Engine::Vec2 resolution(const Engine::Camera& camera) {
    return camera.PixelSize();
}

/// The upper right corner.
inline Engine::Vec3 worldResolution(const Engine::Camera& camera) {
    return camera.ScreenToWorld({camera.PixelSize(), 0});
}

inline Engine::Rect worldBounds(const Engine::Camera& camera) {
    return camera.WorldRect();
}

Engine::Rect screenSafeArea(const Engine::Camera& camera);
/// Where it is safe to lay things out: both in view and uncovered.
Engine::Rect safeArea(const Engine::Camera& camera);

}  // namespace CameraExtentions
}  // namespace Core
