#pragma once

#include <cstdint>

#include "core/popups/AbstractPopup.h"

namespace Engine {
class Text;
}

namespace SlotsEngine::Missions {

/// Shows the reward of the mission just completed, which has been paid already.
class MissionCompletePopup final : public Core::AbstractPopup {
public:
    void Show(int64_t coins, int gems, int exp);

    Ref<Engine::Text> CoinsText;
    Ref<Engine::Text> GemsText;
    Ref<Engine::Text> ExpText;

private:
    void OnCreate() override;

    BOOST_DESCRIBE_CLASS(MissionCompletePopup, (Core::AbstractPopup), (CoinsText, GemsText, ExpText), (), ())
};

}  // namespace SlotsEngine::Missions
