/*
 * Turns a window of icons into rewards, with one entry for each icon id that earns something. The
 * base class walks the cells and asks its subclass whether an icon counts, what the cell earns and
 * of what type the reward is. The scatter calculator uses that walk only to collect positions and
 * then replaces the wins by pays for their number. The prize calculator looks its answers up in
 * the configuration.
 */
#include "slots/engine/spin/RewardCalculators.h"

#include <algorithm>
#include <span>

#include "slots/engine/data/BaseSlotBalance.h"
#include "slots/engine/data/SlotConfigError.h"
#include "util/collections/Contains.h"

namespace SlotsEngine {
namespace {

constexpr int kPrizeRow = 1;

// Rewards of other types stay in the list but do not enter the coin total.
int64_t CoinsOf(std::span<const IconReward> icons) {
    int64_t coins = 0;
    for (const IconReward& icon : icons) {
        if (icon.RewardType == Core::RewardType::Coins) coins += icon.Win;
    }
    return coins;
}

}  // namespace

BaseSlotReward BaseRewardCalculator::Calculate(const ReelMatrix& reels, bool isFreespin, int64_t /*bet*/) const {
    decltype(BaseSlotReward::Icons) icons;
    for (int reel = 0; reel < balance_.Layout(isFreespin).ReelCount(); ++reel) {
        for (int row = 0; row < reels.RowCount(reel); ++row) {
            const int icon = reels.At(reel, row);
            const int64_t win = IsIconHasReward(icon) ? CalculateReward(icon, reel, row) : 0;
            if (win <= 0) continue;

            auto entry = std::ranges::find(icons, icon, &IconReward::IconId);
            if (entry == icons.end()) entry = icons.insert(entry, {icon, GetRewardType(icon)});
            entry->Win += win;
            entry->Positions.push_back({reel, row});
        }
    }
    // A braced list is evaluated from left to right, so the total is taken before the icons are
    // moved out.
    return {CoinsOf(icons), std::move(icons)};
}

const SlotReward::IconReward* BaseRewardCalculator::FindPrize(int iconId) const {
    for (const auto& [calculator, prizes] : balance_.AdditionalConfig.Rewards) {
        // The first group under this name decides, even if it does not list the icon.
        if (calculator == name_) return prizes.Find(iconId);
    }
    return nullptr;
}

BaseSlotReward ScatterIconsRewardCalculator::Calculate(const ReelMatrix& reels, bool isFreespin, int64_t bet) const {
    BaseSlotReward reward = BaseRewardCalculator::Calculate(reels, isFreespin, bet);
    for (IconReward& scatter : reward.Icons) {
        const auto entry = Balance().Paytable.find(scatter.IconId);
        if (entry == Balance().Paytable.end() || entry->second.empty()) {
            throw SlotConfigError("Paytable has no pays for the scatter {}", scatter.IconId);
        }
        const std::vector<int>& pays = entry->second;
        // With pays {50, 10, 2} and a bet of 5, two scatters read index 3 - 2 = 1 and win 50. Five
        // are capped at three, read index 0 and win 250. An entry has at least one position, so
        // the index stays inside the array.
        scatter.Win = bet * pays[pays.size() - std::min(pays.size(), scatter.Positions.size())];
    }
    // The base class's total counted 1 for each cell, so it has to be replaced.
    reward.TotalWin = CoinsOf(reward.Icons);
    return reward;
}

bool ScatterIconsRewardCalculator::IsIconHasReward(int iconId) const {
    return Core::Contains(Balance().AdditionalConfig.SpecialIcons.ScatterIcons, iconId);
}

Core::RewardType MiniSlotRewardCalculator::GetRewardType(int iconId) const {
    const SlotReward::IconReward* prize = FindPrize(iconId);
    return prize ? prize->Type : Core::RewardType::Coins;
}

int64_t MiniSlotRewardCalculator::CalculateReward(int iconId, int /*reelId*/, int iconPos) const {
    const SlotReward::IconReward* prize = FindPrize(iconId);
    return prize && iconPos == kPrizeRow ? prize->Win : 0;
}

std::unique_ptr<BaseRewardCalculator> MakeRewardCalculator(std::string_view name, const BaseSlotBalance& balance) {
    if (name == ScatterIconsRewardCalculator::kName) return std::make_unique<ScatterIconsRewardCalculator>(balance);
    if (name == MiniSlotRewardCalculator::kName) return std::make_unique<MiniSlotRewardCalculator>(balance);
    return nullptr;
}

}  // namespace SlotsEngine
