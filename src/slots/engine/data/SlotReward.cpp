/*
 * Keeps prizes in a map by icon id, reads and writes that map as the whole JSON value, and looks
 * up one icon's prize.
 */
#include "slots/engine/data/SlotReward.h"

#include "engine/reflect/JsonMapping.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine {

void SlotReward::IconReward::ParseAmount() {
    Win = Core::StringUtils::AmountStringToLong(Amount);
}

const SlotReward::IconReward* SlotReward::Find(int iconId) const {
    const auto prize = Prizes.find(iconId);
    // Points into the map, so it is valid only while that entry exists.
    return prize == Prizes.end() ? nullptr : &prize->second;
}

}  // namespace SlotsEngine

namespace Engine {

void JsonConverter<SlotsEngine::SlotReward>::Read(const JsonReader& in, SlotsEngine::SlotReward& reward) {
    in.Read(reward.Prizes);
}

Json JsonConverter<SlotsEngine::SlotReward>::Write(const SlotsEngine::SlotReward& reward) {
    return ToJson(reward.Prizes);
}

}  // namespace Engine
