#pragma once

#include "engine/objects/Component.h"

namespace Engine {
class Camera;
}

namespace SlotsEngine {

/// The margins of the ship's box from the screen's edges, and the box they leave.
struct Borders {
    float minXOffset = 81;  // design pixels from the left, right, bottom and top edges
    float maxXOffset = 81;
    float minYOffset = 81;
    float maxYOffset = 81;
    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;

    BOOST_DESCRIBE_CLASS(Borders, (), (minXOffset, maxXOffset, minYOffset, maxYOffset), (), ())
};

/// Steers the ship towards the held finger, at most `Speed` a second, and keeps it inside the borders.
class PlayerMoving final : public Engine::Component {
public:
    static Ref<PlayerMoving> Instance();

    /// Fits the box to the camera's view as it is now.
    void ResizeBorders();

    Borders borders;
    bool controlIsActive = true;
    float Speed = 1620;  // design pixels a second

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    Ref<Engine::Camera> mainCamera_;

    BOOST_DESCRIBE_CLASS(PlayerMoving, (Engine::Component), (borders, controlIsActive, Speed), (), ())
};

}  // namespace SlotsEngine
