#pragma once

#include "engine/objects/Component.h"

namespace SlotsEngine {

/// Puts its object on a cell of the open slot's reels.
class SetPositionOnReels final : public Engine::Component {
public:
    void ChangePosition();

    int ReelId = 0;
    int IconPos = 0;
    /// Each time it is enabled.
    bool AsEnable = false;

private:
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(SetPositionOnReels, (Engine::Component), (ReelId, IconPos, AsEnable, ChangePosition), (), ())
};

}  // namespace SlotsEngine
