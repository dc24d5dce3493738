#pragma once

#include "engine/objects/Component.h"

namespace Core {

/// Starts the game: in "MainPreloader" it makes the game core, unless there is one, and queues the way to the lobby.
class Initializer final : public Engine::Component {
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(Initializer, (Engine::Component), (), (), ())
};

}  // namespace Core
