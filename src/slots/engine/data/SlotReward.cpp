#include "slots/engine/data/SlotReward.h"

#include "util/text/StringUtils.h"

namespace SlotsEngine {

void SlotPrize::ParseAmount() {
    Win = Core::StringUtils::AmountStringToLong(Amount);
}

}  // namespace SlotsEngine
