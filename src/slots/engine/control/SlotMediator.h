#pragma once

#include "engine/objects/Component.h"

namespace SlotsEngine {

/// Calls the controller's operation for each state that the slot enters. It is the last part to start, so the
/// controller acts on a state after everybody else has seen it.
class SlotMediator final : public Engine::Component {
    void OnStart() override;
};

}  // namespace SlotsEngine
