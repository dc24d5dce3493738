#pragma once

#include "engine/draw/Camera.h"

/// Fits a design resolution to the screen.
namespace Core::ScreenHelper {

/// Until this is called the design resolution is the engine's own.
void SetResolution(int width, int height);

/// The factor at which the design just fits inside the screen.
float Scale();
/// How much larger the screen is than the fitted design: 1 along one axis, at least 1 along the other.
Engine::Vec2 RelativeScale();
/// The design's size, widened to the screen's shape.
Engine::Vec2 RelativeSize();

inline Engine::Rect WorldScreenRect(const Engine::Camera& camera) {
    return camera.WorldRect();
}

inline Engine::Vec3 ScreenCenter(const Engine::Camera& camera) {
    return {camera.WorldRect().Center(), 0};
}

// The size of what the main camera shows.

inline float SWidth() {
    return Engine::Camera::VisibleWorld().Size().x;
}

inline float SHeight() {
    return Engine::Camera::VisibleWorld().Size().y;
}

}  // namespace Core::ScreenHelper
