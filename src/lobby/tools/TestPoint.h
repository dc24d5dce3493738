#pragma once

#include "engine/objects/Component.h"

namespace View {

BOOST_DEFINE_ENUM_CLASS(GizmosColorEnum, cyan, red, green, blue, white, black, yellow, magenta, gray)

/// A layout aid: marks a point of the world, or one that moves with its object.
class TestPoint final : public Engine::Component {
public:
    void UpdatePosition() { position_ = Position + Object().Position(); }
    /// In the world, as of the last frame.
    Engine::Vec3 MarkedPoint() const { return RelativePosition ? position_ : Position; }

    Engine::Vec3 Position{0};
    bool RelativePosition = false;
    bool ShowGizmos = false;
    GizmosColorEnum GizmosColor = GizmosColorEnum::cyan;

private:
    void OnUpdate() override;

    Engine::Vec3 position_{0};

    BOOST_DESCRIBE_CLASS(TestPoint, (Engine::Component), (Position, RelativePosition, ShowGizmos, GizmosColor), (), ())
};

}  // namespace View
