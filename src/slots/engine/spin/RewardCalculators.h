#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "slots/engine/data/SlotReward.h"
#include "slots/engine/results/RewardResultModel.h"

namespace SlotsEngine {

struct BaseSlotBalance;

/// Pays icons wherever they stand in a window, apart from the paylines.
class IRewardCalculator {
public:
    virtual ~IRewardCalculator() = default;

    /// `bet` is the bet of one line. Throws if the window lacks a reel of the machine.
    virtual BaseSlotReward Calculate(const ReelMatrix& reels, bool isFreespin, int64_t bet) const = 0;
};

/// Scans the window reel by reel, and adds up for each icon what a subclass says its cells earn.
class BaseRewardCalculator : public IRewardCalculator {
public:
    /// The class name, by which configurations and scenes ask for it.
    std::string_view Name() const { return name_; }

    BaseSlotReward Calculate(const ReelMatrix& reels, bool isFreespin, int64_t bet) const override;

protected:
    /// The balance must outlive the calculator.
    BaseRewardCalculator(std::string_view name, const BaseSlotBalance& balance) : name_(name), balance_(balance) {}

    const BaseSlotBalance& Balance() const { return balance_; }
    /// What the configuration lists for the icon under this calculator's name; null if nothing.
    const SlotReward::IconReward* FindPrize(int iconId) const;

    virtual bool IsIconHasReward(int iconId) const = 0;
    virtual Core::RewardType GetRewardType(int iconId) const = 0;
    /// What one cell earns. Nothing is listed for 0 or less.
    virtual int64_t CalculateReward(int iconId, int reelId, int iconPos) const = 0;

private:
    std::string_view name_;
    const BaseSlotBalance& balance_;
};

/// Scatters pay by their number: the last entry of the icon's pay array is for one cell, the first for the most.
class ScatterIconsRewardCalculator final : public BaseRewardCalculator {
public:
    static constexpr std::string_view kName = "ScatterIconsRewardCalculator";

    explicit ScatterIconsRewardCalculator(const BaseSlotBalance& balance) : BaseRewardCalculator(kName, balance) {}

    /// Lists every scatter in the window, also those that pay 0. Throws if one has no pay array.
    BaseSlotReward Calculate(const ReelMatrix& reels, bool isFreespin, int64_t bet) const override;

private:
    bool IsIconHasReward(int iconId) const override;
    Core::RewardType GetRewardType(int) const override { return Core::RewardType::Coins; }
    int64_t CalculateReward(int, int, int) const override { return 1; }
};

/// The prize machine: each icon in the middle row gives its configured prize, whatever the bet.
class MiniSlotRewardCalculator final : public BaseRewardCalculator {
public:
    static constexpr std::string_view kName = "MiniSlotRewardCalculator";

    explicit MiniSlotRewardCalculator(const BaseSlotBalance& balance) : BaseRewardCalculator(kName, balance) {}

private:
    bool IsIconHasReward(int iconId) const override { return FindPrize(iconId) != nullptr; }
    Core::RewardType GetRewardType(int iconId) const override;
    int64_t CalculateReward(int iconId, int reelId, int iconPos) const override;
};

/// Null if no calculator has that class name.
std::unique_ptr<BaseRewardCalculator> MakeRewardCalculator(std::string_view name, const BaseSlotBalance& balance);

}  // namespace SlotsEngine
