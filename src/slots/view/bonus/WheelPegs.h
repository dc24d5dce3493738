#pragma once

#include <optional>

#include "engine/objects/Component.h"
#include "engine/reflect/CallList.h"

namespace SlotsEngine {

/// On a wheel: tells the scene whenever one of its pegs passes the pointer, so that it flicks and ticks in step.
class WheelPegs final : public Engine::Component {
public:
    /// Evenly spaced, the first at an angle of 0.
    int Count = 8;
    /// Once a frame at most.
    Engine::CallList OnPeg;

private:
    void OnLateUpdate() override;

    std::optional<int> lastPeg_;

    BOOST_DESCRIBE_CLASS(WheelPegs, (Engine::Component), (Count, OnPeg), (), ())
};

}  // namespace SlotsEngine
