#pragma once

#include <memory>
#include <string>

#include "slots/engine/data/BaseBonusBalance.h"
#include "slots/engine/data/BaseSlotUserData.h"

namespace SlotsEngine {

/// The open slot's bonus game, as its scene finds it.
struct BonusGameModel {
    BonusGameModel() = default;
    /// `UserData` is then the slot's own `BgData`, so what is written to it is saved.
    explicit BonusGameModel(const std::shared_ptr<BaseSlotUserData>& slot) : UserData(slot, &slot->BgData()) {}

    bool InBonus = false;
    /// Won and not yet credited by the game's scene. Until then leaving the slot keeps the slot's data, and the game
    /// opens all the same: a won bonus game is always played and paid.
    bool IsOwed = false;
    /// Its scene has been asked for.
    bool IsOpened = false;
    /// The player left the slot while the game was owed, so the game ends in the lobby.
    bool IsSlotLeft = false;
    /// The game's scene is "BG_" and this.
    std::string SlotId;
    BaseBonusBalance Balance;
    std::shared_ptr<BonusUserData> UserData = std::make_shared<BonusUserData>();
};

}  // namespace SlotsEngine
