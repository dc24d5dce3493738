#pragma once

#include <optional>

#include "engine/objects/Component.h"
#include "slots/engine/data/ReelsConfig.h"

namespace SlotsEngine {

class SlotReelGroup;

/// Writes the server's settings into the components of a reel each time it has been initialised. A class or a field
/// that the reel does not have is passed over, and a value that does not fit is logged.
class ReelsConfigurator final : public Engine::Component {
public:
    /// Adds one to the group's object; none unless there are settings for every reel.
    static Ref<ReelsConfigurator> Create(const SlotReelGroup& reelGroup, const std::optional<ReelsConfig>& reelsConfig);

    explicit ReelsConfigurator(ReelsConfig config) : config_(std::move(config)) {}

private:
    void OnReelInit(SceneObject& reel);

    ReelsConfig config_;
};

}  // namespace SlotsEngine
