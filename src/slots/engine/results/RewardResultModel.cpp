/*
 * Keeps a step's rewards in a short list keyed by calculator name, searched from the front. Both
 * ways of adding end in `Insert`, which refuses a second reward under the same name.
 */
#include "slots/engine/results/RewardResultModel.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/reflect/JsonMapping.h"
#include "slots/engine/spin/RewardCalculators.h"

namespace SlotsEngine {

void RewardResultModel::Add(const BaseRewardCalculator& calculator, BaseSlotReward reward) {
    // The entry keeps a view of the name, not a copy, so its characters must outlive this model.
    Insert(calculator.Name(), std::move(reward));
}

int64_t RewardResultModel::TotalPayout() const {
    int64_t total = 0;
    for (const Entry& entry : entries_) total += entry.Reward.TotalWin;
    return total;
}

std::string RewardResultModel::ToString() const {
    std::vector<std::string> texts;
    for (const auto& [calculator, reward] : entries_) {
        texts.push_back(fmt::format("\"{}\": {}", calculator, Engine::ToJson(reward).dump()));
    }
    // Doubled braces print as single ones, so no rewards give `{}`.
    return fmt::format("{{{}}}", fmt::join(texts, ", "));
}

const BaseSlotReward* RewardResultModel::Find(std::string_view calculator) const {
    const auto found = std::ranges::find(entries_, calculator, &Entry::Calculator);
    // Points into the list, so adding or removing a reward can invalidate it.
    return found == entries_.end() ? nullptr : &found->Reward;
}

void RewardResultModel::Insert(std::string_view calculator, BaseSlotReward reward) {
    // Checked before the list is touched, so a refused reward changes nothing.
    if (Find(calculator)) throw std::invalid_argument(fmt::format("The step already has a reward of {}", calculator));
    entries_.push_back({calculator, std::move(reward)});
}

}  // namespace SlotsEngine

Engine::Json Engine::JsonConverter<SlotsEngine::RewardResultModel>::Write(
    const SlotsEngine::RewardResultModel& rewards) {
    Json object = Json::object();
    for (const auto& [calculator, reward] : rewards) object[std::string(calculator)] = ToJson(reward);
    return object;
}
