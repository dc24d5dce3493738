#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/container/small_vector.hpp>

#include "engine/reflect/Describe.h"
#include "engine/reflect/Json.h"
#include "slots/engine/data/ReelMatrix.h"
#include "util/rewards/RewardType.h"

namespace SlotsEngine {

class BaseRewardCalculator;

/// What one icon earned in one step.
struct IconReward {
    int IconId = 0;
    Core::RewardType RewardType = Core::RewardType::Coins;
    int64_t Win = 0;
    /// The cells that earned it, reel by reel; a few are kept without allocating.
    boost::container::small_vector<SlotIconPosition, 5> Positions;

    BOOST_DESCRIBE_CLASS(IconReward, (), (IconId, RewardType, Win, Positions), (), ())
};

/// What one reward calculator found in one step.
struct BaseSlotReward {
    /// Coins only; prizes of other kinds are just listed.
    int64_t TotalWin = 0;
    boost::container::small_vector<IconReward, 2> Icons;

    BOOST_DESCRIBE_CLASS(BaseSlotReward, (), (TotalWin, Icons), (), ())
};

/// The rewards of one step, at most one for each class of calculator, in the order in which they were added.
class RewardResultModel {
public:
    struct Entry {
        /// The calculator's class name.
        std::string_view Calculator;
        BaseSlotReward Reward;
    };

    /// Throws `std::invalid_argument` if that class has a reward already.
    void Add(const BaseRewardCalculator& calculator, BaseSlotReward reward);

    template <class Calculator>
    void Add(BaseSlotReward reward) {
        Insert(KeyOf<Calculator>(), std::move(reward));
    }

    /// Null if that calculator did not run.
    template <class Calculator>
    const BaseSlotReward* GetReward() const {
        return Find(KeyOf<Calculator>());
    }

    template <class Calculator>
    bool HasCalculator() const {
        return GetReward<Calculator>() != nullptr;
    }

    /// Whether there was one to remove.
    template <class Calculator>
    bool Remove() {
        const auto removed = std::ranges::remove(entries_, KeyOf<Calculator>(), &Entry::Calculator);
        if (removed.empty()) return false;
        entries_.erase(removed.begin(), removed.end());
        return true;
    }

    int64_t TotalPayout() const;
    std::string ToString() const;

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    template <class Calculator>
    static constexpr std::string_view KeyOf() {
        static_assert(std::derived_from<Calculator, BaseRewardCalculator>,
                      "Can use only BaseRewardCalculator as ancestor type for a key.");
        return Calculator::kName;
    }

    const BaseSlotReward* Find(std::string_view calculator) const;
    void Insert(std::string_view calculator, BaseSlotReward reward);

    // Every step of a machine with prizes or scatters holds one or two, so they are kept without allocating.
    boost::container::small_vector<Entry, 2> entries_;
};

}  // namespace SlotsEngine

template <>
struct Engine::JsonConverter<SlotsEngine::RewardResultModel> {
    static Json Write(const SlotsEngine::RewardResultModel& rewards);
};
