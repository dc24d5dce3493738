#pragma once

#include <string>

#include "slots/view/freespins/AwardIcons.h"

namespace SlotsEngine {

/// Making one saves the slot's state, lets the bonus icons celebrate and then opens the slot's bonus game. The game is
/// owed from then on: it opens even if the player leaves the slot meanwhile, which ends only the celebration.
class BonusGameStarter final : public Engine::Tracked {
public:
    explicit BonusGameStarter(std::string slotId);

private:
    void StopIcons() { animatedIcons_.Stop(); }

    AwardIcons animatedIcons_;
};

}  // namespace SlotsEngine
