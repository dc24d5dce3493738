#pragma once

#include <functional>

#include "engine/widgets/Input.h"

namespace Testing {

/// Flies the meteor shooter as a player does: holds the pointer down and drags the ship along the bottom, under the
/// enemies and the power-ups and away from whatever is about to fall on it.
class MeteorPilot {
public:
    using Sender = std::function<void(Engine::InputEvent)>;

    explicit MeteorPilot(Sender send) : send_(std::move(send)) {}

    /// Moves the finger once; with no ship on screen, lifts it.
    void Steer();
    void Release();

private:
    Sender send_;
    bool isHeld_ = false;
};

}  // namespace Testing
