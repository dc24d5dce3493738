#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/objects/Component.h"

namespace Engine {
class Button;
}

namespace View {

/// Turns a press on a button and its release some way off into a swipe.
class UISwipe final : public Engine::Component {
public:
    enum class Axes { XAxis, YAxis };
    BOOST_DESCRIBE_NESTED_ENUM(Axes, XAxis, YAxis)

    void ScrollThumbButtonDown();
    void ScrollThumbButtonRelease();

    bool IsSwipeStarted() const { return swipeStartPosition_.has_value(); }
    /// The pointer in the world, at the holder's depth.
    Engine::Vec3 CalculateClickWorldPos() const;
    float ToSwipeDistance(Engine::Vec3 vector) const { return SwipeAxes == Axes::YAxis ? vector.y : vector.x; }

    /// +1 to the right or upwards, -1 the other way.
    Event<int> OnSwipe;

    float MinSwipeDistance = 50;  // a swipe is longer than this
    Ref<Engine::Button> SwipeHolder;
    Axes SwipeAxes = Axes::XAxis;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<Engine::Vec3> swipeStartPosition_;

    BOOST_DESCRIBE_CLASS(UISwipe, (Engine::Component), (MinSwipeDistance, SwipeHolder, SwipeAxes), (), ())
};

}  // namespace View
