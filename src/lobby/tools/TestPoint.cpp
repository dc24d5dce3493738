/*
 * Circles a chosen point in each update, in the colour picked from a table.
 */
#include "lobby/tools/TestPoint.h"

#include <array>

#include "engine/draw/Camera.h"
#include "lobby/tools/Gizmos.h"

namespace View {
namespace {

/// In the order of `GizmosColorEnum`.
constexpr std::array<Engine::Color, 9> kColors{
    {Gizmos::kCyan, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}, {0, 0, 0}, {1, 1, 0}, {1, 0, 1}, {0.5f, 0.5f, 0.5f}}};

// Scales with the main camera's view, so the marker keeps its share of the picture: a size of 500
// gives 50.
float MarkerRadius() {
    constexpr float kShareOfCameraSize = 0.1f;
    constexpr float kWithoutCamera = 10;
    const Ref<Engine::Camera> camera = Engine::Camera::Main();
    return camera ? camera->OrthographicSize() * kShareOfCameraSize : kWithoutCamera;
}

}  // namespace

void TestPoint::OnUpdate() {
    // Comes first, since `MarkedPoint` returns the position stored here.
    if (RelativePosition) UpdatePosition();
    if (ShowGizmos) Gizmos::WireCircle(MarkedPoint(), MarkerRadius(), kColors.at(static_cast<size_t>(GizmosColor)));
}

}  // namespace View
