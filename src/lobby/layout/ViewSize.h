#pragma once

#include "engine/draw/Camera.h"

namespace View {

/// Whether the camera's size in pixels is no longer `resolution`.
inline bool HasResized(const Engine::Camera& camera, Engine::Vec2 resolution) {
    constexpr float kTolerance = 0.1f;  // pixels
    const Engine::Vec2 change = glm::abs(camera.PixelSize() - resolution);
    return change.x > kTolerance || change.y > kTolerance;
}

}  // namespace View
