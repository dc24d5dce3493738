#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "engine/base/OrderedMap.h"
#include "engine/reflect/Json.h"
#include "slots/engine/data/ReelMatrix.h"

namespace SlotsEngine {

/// Where each icon stands in a window. The icons keep the order in which they were first added.
class IconsMapModel {
public:
    IconsMapModel() = default;
    /// Scans reel by reel, from the top row down. An icon in `sameIcons` is listed under its second id as well.
    explicit IconsMapModel(const ReelMatrix& reels, const Engine::OrderedMap<int, int>& sameIcons = {});

    /// Lists the cells of `reels` as the constructor does, in place of what was listed.
    void Reset(const ReelMatrix& reels, const Engine::OrderedMap<int, int>& sameIcons = {});

    void Add(int icon, SlotIconPosition cell) {
        entries_.push_back({icon, cell.ReelId, cell.Position});
        seen_ |= BitOf(icon);
    }

    /// The number of cells that show `icon`.
    int Count(int icon) const;
    bool ContainsKey(int icon) const;
    /// True for no icons at all.
    bool ContainsAllKeys(std::span<const int> icons) const;
    bool ContainsAnyKey(std::span<const int> icons) const;

    std::vector<int> Keys() const;
    std::vector<SlotIconPosition> Cells(int icon) const;
    /// Calls `visit` with each cell that shows `icon`, in the order of `Cells(icon)`, without listing them.
    template <class Visit>
    void ForEachCell(int icon, Visit&& visit) const {
        if (!MayHold(icon)) return;
        for (const Entry& entry : entries_) {
            if (entry.Icon == icon) visit(entry.Cell());
        }
    }
    /// Icon by icon in the map's order, whatever the order of `icons`.
    std::vector<SlotIconPosition> Cells(std::span<const int> icons) const;

private:
    // Without initialisers, so that a window's entries are not cleared before they are written.
    struct Entry {
        int Icon;
        int Reel;
        int Row;

        SlotIconPosition Cell() const { return {Reel, Row}; }
    };

    /// One bit for the icons of each remainder by 64: the feature icons that every step asks for are rarely there.
    static uint64_t BitOf(int icon) { return uint64_t{1} << (static_cast<unsigned>(icon) % 64); }
    bool MayHold(int icon) const { return (seen_ & BitOf(icon)) != 0; }

    // Every step makes a map and few are asked for more than counts, so the cells are grouped only on demand. A window
    // of up to 25 cells, with a few icons listed twice, is kept without allocating.
    boost::container::small_vector<Entry, 30> entries_;
    /// The bits of the icons listed.
    uint64_t seen_ = 0;
};

}  // namespace SlotsEngine

template <>
struct Engine::JsonConverter<SlotsEngine::IconsMapModel> {
    static Json Write(const SlotsEngine::IconsMapModel& map);
};
