#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Describe.h"
#include "slots/engine/data/BaseBonusBalance.h"
#include "slots/engine/data/BaseSpecialIcons.h"
#include "slots/engine/data/ReelMatrix.h"
#include "slots/engine/data/ReelsConfig.h"
#include "slots/engine/data/SlotMechanicEnumerable.h"
#include "slots/engine/data/SlotReward.h"

namespace SlotsEngine {

/// What each icon pays for a bet of one, from the longest run down: entry 0 is a run over all reels.
using BasePaytableModel = Engine::OrderedMap<int, std::vector<int>>;

/// Free-spin awards. With cascades or locked win lines, a spin of n steps awards entry n - 1, or the last. With the
/// blow axis, entry 0 is the full meter's award. Entry 1 is that of a reel filled with free-spin icons.
using BaseFreespinsCountModel = std::vector<int>;

/// A machine's features.
struct BaseAdditionalConfig {
    /// Each key icon, and the icons that lock with it for a respin.
    Engine::OrderedMap<int, std::vector<int>> RespinLogic;
    /// The cells of a key icon that start a respin.
    int RespinIconsNumber = 0;
    /// Respins lock new icons too, and go on while a key icon gains cells.
    bool AddIconsOnRespin = false;
    /// These two only describe the machine; the icons and tables decide.
    bool HasFreespins = false;
    bool HasBonusGame = false;
    BaseSpecialIcons SpecialIcons;
    SlotMechanicEnumerable SpecialMechanics;
    /// The reward calculators to run, by class name, each with its prizes.
    Engine::OrderedMap<std::string, SlotReward> Rewards;
    BaseBonusBalance Bonus;
    /// The label drawn on a text icon, such as "100K" or "x2".
    Engine::OrderedMap<int, std::string> IconsText;
    /// The leading digits of a text icon's id, and the icon that it is drawn on.
    Engine::OrderedMap<std::string, int> IconIdPrefixToBaseId;
    std::optional<SlotsEngine::ReelsConfig> ReelsConfig;
    /// What unlocks the last two reels: thresholds named "Level", "Mission" and "MoneySpent".
    Engine::OrderedMap<std::string, double> LockReelsLogic;

    BOOST_DESCRIBE_CLASS(BaseAdditionalConfig, (),
                         (RespinLogic, RespinIconsNumber, AddIconsOnRespin, HasFreespins, HasBonusGame, SpecialIcons,
                          SpecialMechanics, Rewards, Bonus, IconsText, IconIdPrefixToBaseId, ReelsConfig,
                          LockReelsLogic),
                         (), ())
};

/// The parts of a machine that differ between the base game and free spins. It points into its balance.
struct ReelLayout {
    const std::vector<int>& Rows;
    const std::vector<std::vector<int>>& Strips;
    const std::vector<std::vector<int>>& Paylines;

    int ReelCount() const { return static_cast<int>(Rows.size()); }
};

/// The whole configuration of one machine: the answer to "api/slots". The game never changes it.
struct BaseSlotBalance {
    std::optional<std::string> Id;
    std::string SlotId;
    /// The visible rows of each reel.
    std::vector<int> Reels;
    std::vector<int> ReelsFreespins;
    BasePaytableModel Paytable;
    /// For each line, the row it passes through on each reel.
    std::vector<std::vector<int>> PaylineMap;
    std::vector<std::vector<int>> PaylineMapFreespins;
    BaseFreespinsCountModel FreespinsCount;
    BaseAdditionalConfig AdditionalConfig;
    /// For each reel, its circular strip of icon ids. A window shows it from the bottom up.
    std::vector<std::vector<int>> ReelMap;
    std::vector<std::vector<int>> ReelMapFreespins;
    /// Unused: a respin turns the strips of the spin it belongs to.
    std::vector<std::vector<int>> ReelMapRespins;
    /// A win of this many total bets is a big win.
    int BigWinMult = 0;

    const std::string& VirtualServerSlotId() const { return SlotId; }

    ReelLayout Layout(bool isFreespin) const {
        if (isFreespin) return {ReelsFreespins, ReelMapFreespins, PaylineMapFreespins};
        return {Reels, ReelMap, PaylineMap};
    }

    /// A grid of zeros in the shape of the window.
    ReelMatrix ReelsMask() const { return ReelMatrix().Create(Reels, 0); }
    ReelMatrix ReelsMaskFreespins() const { return ReelMatrix().Create(ReelsFreespins, 0); }

    BOOST_DESCRIBE_CLASS(BaseSlotBalance, (),
                         (Id, SlotId, Reels, ReelsFreespins, Paytable, PaylineMap, PaylineMapFreespins, FreespinsCount,
                          AdditionalConfig, ReelMap, ReelMapFreespins, ReelMapRespins, BigWinMult),
                         (), ())
    ENGINE_JSON_KEYS(BaseSlotBalance, {"FreespinsCount", "FreespinCount"})
};

}  // namespace SlotsEngine
