#pragma once

#include <string>

#include "slots/view/freespins/AwardIcons.h"

namespace SlotsEngine {

/// Making one saves the slot's state, lets the bonus icons celebrate and then opens the slot's bonus game. If it is
/// destroyed before that, as it is when the player leaves the slot, no game opens.
class BonusGameStarter final : public Engine::Tracked {
public:
    explicit BonusGameStarter(std::string slotId);

private:
    void OpenGame();

    std::string slotId_;
    AwardIcons animatedIcons_;
};

}  // namespace SlotsEngine
