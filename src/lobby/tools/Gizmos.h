#pragma once

#include "engine/base/Math.h"

/// Outlines for laying out a scene, in world coordinates. They are drawn over the finished picture and last one frame.
namespace View::Gizmos {

inline constexpr Engine::Color kCyan{0, 1, 1};

void WireCircle(Engine::Vec2 center, float radius, Engine::Color color = kCyan);
/// The box, and another around it that is larger by `extraSize`.
void DoubleWireBox(const Engine::Rect& box, Engine::Vec2 extraSize);

}  // namespace View::Gizmos
