/*
 * Turns a window into a flat list of icon and cell pairs, and answers questions about icons by
 * scanning that list. A 64-bit mask of the listed icons is kept beside it, so that a search for an
 * absent icon can often end before the scan. Grouping by icon happens only when keys or cells are
 * asked for.
 */
#include "slots/engine/results/IconsMapModel.h"

#include <algorithm>

#include "engine/reflect/JsonMapping.h"
#include "util/collections/Contains.h"

namespace SlotsEngine {

IconsMapModel::IconsMapModel(const ReelMatrix& reels, const Engine::OrderedMap<int, int>& sameIcons) {
    Reset(reels, sameIcons);
}

void IconsMapModel::Reset(const ReelMatrix& reels, const Engine::OrderedMap<int, int>& sameIcons) {
    entries_.clear();
    seen_ = 0;
    if (sameIcons.empty()) {
        // Every step makes one, so the entries are written in place rather than added one by one.
        entries_.resize(reels.CellCount(), boost::container::default_init);
        // The resize leaves the entries unset, so the loops must write exactly `CellCount()` of
        // them.
        Entry* entry = entries_.data();
        uint64_t seen = 0;
        for (int reel = 0; reel < reels.ReelCount(); ++reel) {
            int row = 0;
            for (const int icon : reels[reel]) {
                *entry++ = {icon, reel, row++};
                seen |= BitOf(icon);
            }
        }
        seen_ = seen;
        return;
    }
    entries_.reserve(reels.CellCount());  // no allocation for a window that fits in place
    reels.ForEachCell([&](SlotIconPosition cell, int icon) {
        Add(icon, cell);
        // The second id is not looked up in turn: with 1 to 2 and 2 to 3, a cell of icon 1 is
        // listed under 1 and 2, not 3.
        if (const auto same = sameIcons.find(icon); same != sameIcons.end()) Add(same->second, cell);
    });
}

int IconsMapModel::Count(int icon) const {
    // A clear bit proves absence, a set one does not: icons 5 and 69 share bit 5, so with only 5
    // listed, 69 is still scanned for and gives 0.
    if (!MayHold(icon)) return 0;
    // Without a branch for each entry: every step counts its feature icons.
    int count = 0;
    for (const Entry& entry : entries_) count += entry.Icon == icon ? 1 : 0;
    return count;
}

bool IconsMapModel::ContainsKey(int icon) const {
    return MayHold(icon) && std::ranges::any_of(entries_, [icon](const Entry& entry) { return entry.Icon == icon; });
}

bool IconsMapModel::ContainsAllKeys(std::span<const int> icons) const {
    return std::ranges::all_of(icons, [&](int icon) { return ContainsKey(icon); });
}

bool IconsMapModel::ContainsAnyKey(std::span<const int> icons) const {
    return std::ranges::any_of(icons, [&](int icon) { return ContainsKey(icon); });
}

std::vector<int> IconsMapModel::Keys() const {
    std::vector<int> keys;
    for (const Entry& entry : entries_) {
        if (!Core::Contains(keys, entry.Icon)) keys.push_back(entry.Icon);
    }
    return keys;
}

std::vector<SlotIconPosition> IconsMapModel::Cells(int icon) const {
    std::vector<SlotIconPosition> cells;
    ForEachCell(icon, [&](SlotIconPosition cell) { cells.push_back(cell); });
    return cells;
}

std::vector<SlotIconPosition> IconsMapModel::Cells(std::span<const int> icons) const {
    std::vector<SlotIconPosition> cells;
    // Going by the keys also takes an icon repeated in `icons` once. A cell listed under two of
    // the icons asked for comes out twice.
    for (const int icon : Keys()) {
        if (Core::Contains(icons, icon)) std::ranges::copy(Cells(icon), std::back_inserter(cells));
    }
    return cells;
}

}  // namespace SlotsEngine

Engine::Json Engine::JsonConverter<SlotsEngine::IconsMapModel>::Write(const SlotsEngine::IconsMapModel& map) {
    Json icons = Json::object();
    for (const int icon : map.Keys()) icons[std::to_string(icon)] = ToJson(map.Cells(icon));
    return icons;
}
