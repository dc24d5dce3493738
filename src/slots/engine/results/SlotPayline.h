#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/reflect/Describe.h"
#include "slots/engine/data/ReelMatrix.h"

namespace SlotsEngine {

enum class SlotLineDirection { Ltr, Rtl };
BOOST_DESCRIBE_ENUM(SlotLineDirection, Ltr, Rtl)

/// A run of icons on one payline.
struct SlotPayline {
    /// The line's index in the payline map.
    int LineId = 0;
    SlotLineDirection Direction = SlotLineDirection::Ltr;
    int Icon = 0;
    int IconsCount = 0;
    /// For a bet of one.
    int64_t IconWin = 0;
    /// The row that the line passes through on each reel.
    ReelValues Line;

    /// The rows of the run, from reel 0 on. A locked reel inside the run takes a place here although it did not count.
    std::span<const int> WinningRows() const { return std::span(Line).first(IconsCount); }

    std::string ToString() const;

    BOOST_DESCRIBE_CLASS(SlotPayline, (), (LineId, Direction, Icon, IconsCount, IconWin, Line), (), ())
};

/// The winning lines of one window.
struct PaylinesResultModel {
    int64_t TotalWin = 0;
    std::vector<SlotPayline> Lines;
    /// 1 on the cells of the winning runs.
    ReelMatrix WinMatrix;
};

}  // namespace SlotsEngine
