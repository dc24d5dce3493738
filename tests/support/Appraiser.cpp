/*
 * Works out from a machine's JSON what a landed window should pay, apart from the game's own
 * calculators. Large wilds are spread over the window first; then lines and scatters are priced
 * separately on the result, so a caller adds the two for the whole win.
 */
#include "support/Appraiser.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Testing {

using LocalServer::Json;
using SlotsEngine::ReelMatrix;

Appraiser::Appraiser(const Json& machine, int64_t totalBet)
    : machine_(machine),
      special_(machine.at("AdditionalConfig").at("SpecialIcons")),
      lineBet_(totalBet / std::ssize(machine.at("PaylineMap"))) {}

/// A 3x3 wild in the middle row covers its own reel and each neighbour, from the top row to the bottom.
ReelMatrix Appraiser::Spread(ReelMatrix window) const {
    const Json& mechanics = machine_.at("AdditionalConfig").value("SpecialMechanics", Json::array());
    if (std::ranges::find(mechanics, "Wild_3x3") == mechanics.end()) return window;

    constexpr int kMiddleRow = 1;
    // Wilds are looked up in the window as it landed. Otherwise a cell just covered would count as
    // another large wild and spread on across all reels.
    const ReelMatrix landed = window;
    for (int reel = 0; reel < landed.ReelCount(); ++reel) {
        const int icon = landed.At(reel, kMiddleRow);
        if (!Listed("/Wild3x3Icons").contains(icon)) continue;
        for (int near = std::max(0, reel - 1); near <= std::min(landed.ReelCount() - 1, reel + 1); ++near) {
            for (int& cell : window[near]) cell = icon;
        }
    }
    return window;
}

int64_t Appraiser::PriceLines(const ReelMatrix& landed) const {
    const ReelMatrix window = Spread(landed);
    int64_t win = 0;
    for (const Json& line : machine_.at("PaylineMap")) win += PriceLine(window, line);
    return win;
}

int64_t Appraiser::PriceScatters(const ReelMatrix& landed) const {
    const ReelMatrix window = Spread(landed);
    int64_t win = 0;
    // Counted after the spread, so a scatter covered by a large wild no longer pays.
    for (const int scatter : Listed("/ScatterIcons")) win += Pays(scatter, window.CountIcons(scatter));
    return win;
}

std::set<int> Appraiser::Listed(const std::string& path) const {
    const Json::json_pointer list(path);
    // A missing list counts as empty, so machines may leave out features they don't have.
    return special_.contains(list) ? special_.at(list).get<std::set<int>>() : std::set<int>();
}

bool Appraiser::IsWild(int icon) const {
    return icon == 0 || !Listed(fmt::format("/WildIconsMap/{}", icon)).empty();
}

bool Appraiser::StandsIn(int wild, int icon) const {
    return wild == 0 || icon == 0 || Listed(fmt::format("/WildIconsMap/{}", wild)).contains(icon);
}

int64_t Appraiser::Pays(int icon, int count) const {
    const Json pays = machine_.at("Paytable").value(std::to_string(icon), Json::array());
    // The paytable starts with the longest row: on five reels, 5 icons read entry 0 and 3 read
    // entry 2. Counts above the number of reels are capped, and a count beyond the end of the list
    // pays nothing.
    const size_t entry = machine_.at("Reels").size() - std::min<size_t>(count, machine_.at("Reels").size());
    return entry < pays.size() ? pays[entry].get<int64_t>() * lineBet_ : 0;
}

int64_t Appraiser::PriceLine(const ReelMatrix& window, const Json& line) const {
    int icon = window.At(0, line[0]);
    int count = 0;
    for (; count < window.ReelCount(); ++count) {
        const int next = window.At(count, line[count]);
        // Bonus and free spin icons end the line even where a wild came before them.
        if (Listed("/BonusIcons").contains(next) || Listed("/FreespinIcons/List").contains(next)) break;
        if (next != icon && !(IsWild(next) ? StandsIn(next, icon) : StandsIn(icon, next))) break;
        // A line that opens with wilds takes on the first real icon: 0, 0, 6 counts as three 6s. A
        // line of nothing but 0 is paid as icon 0.
        if (IsWild(icon) && next != 0) icon = next;
    }
    // Scatters are priced by their number in the window, so paying them here too would count them
    // twice.
    return Listed("/ScatterIcons").contains(icon) ? 0 : Pays(icon, count);
}

}  // namespace Testing
