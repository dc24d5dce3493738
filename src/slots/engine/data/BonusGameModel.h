#pragma once

#include <memory>

#include "slots/engine/data/BaseBonusBalance.h"
#include "slots/engine/data/BaseSlotUserData.h"

namespace SlotsEngine {

/// The open slot's bonus game, as its scene finds it.
struct BonusGameModel {
    BonusGameModel() = default;
    /// `UserData` is then the slot's own `BgData`, so what is written to it is saved.
    explicit BonusGameModel(const std::shared_ptr<BaseSlotUserData>& slot) : UserData(slot, &slot->BgData()) {}

    bool InBonus = false;
    BaseBonusBalance Balance;
    std::shared_ptr<BonusUserData> UserData = std::make_shared<BonusUserData>();
};

}  // namespace SlotsEngine
