/*
 * Writes a payline as text, such as `3 [1,1,0] icon:7 count:3 win:50`.
 */
#include "slots/engine/results/SlotPayline.h"

#include <fmt/format.h>

namespace SlotsEngine {

std::string SlotPayline::ToString() const {
    return fmt::format("{} [{}] icon:{} count:{} win:{}", LineId, fmt::join(Line, ","), Icon, IconsCount, IconWin);
}

}  // namespace SlotsEngine
