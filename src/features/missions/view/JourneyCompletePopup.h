#pragma once

#include "core/popups/AbstractPopup.h"

namespace Engine {
class Text;
}

namespace SlotsEngine::Missions {

/// Celebrates the end of the journey once, after the last mission's story; the player then plays on from the trail.
class JourneyCompletePopup final : public Core::AbstractPopup {
public:
    /// Names what the journey took.
    void Show(int planets, int missions);

    Ref<Engine::Text> Caption;

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(JourneyCompletePopup, (Core::AbstractPopup), (Caption), (), ())
};

}  // namespace SlotsEngine::Missions
