/*
 * Builds slot machines in code from a few numbers. SampleSlot finds the id in a table and calls
 * that machine's builder. Five builders start from Planet, which fills reels, lines, strips and
 * pays from a Shape and a list of icons, and then add their own features; HourlyBonus fills its
 * machine by itself. Strips are shuffled but repeatable, so the same id gives an equal machine
 * each time.
 */
#include "server/dev/SampleSlots.h"

#include <numeric>
#include <random>

#include "slots/engine/data/BaseSlotBalance.h"

namespace Core::FakeServer {
namespace {

using namespace SlotsEngine;
using enum SlotMechanicsEnum;
using Icons = std::vector<int>;

constexpr int kReels = 5;

// Lines may not exceed Rows cubed, or Paylines would name a row that does not exist: the limit is
// 27 lines for 3 rows and 64 for 4.
struct Shape {
    int Rows;
    int Lines;
    int StripLength;
};

/// From `first` to `last`, followed by `more`.
Icons Range(int first, int last, const Icons& more = {}) {
    // Both ends count: Range(1, 6, {8}) gives 1 to 6 and then 8.
    Icons icons(last - first + 1);
    std::iota(icons.begin(), icons.end(), first);
    icons.insert(icons.end(), more.begin(), more.end());
    return icons;
}

/// Every icon about equally often, in an order that is the same in every run.
std::vector<Icons> Strips(const Icons& icons, int length) {
    // Starts from the same seed on each call, but is shared by the five reels, so each shuffle
    // goes on from where the last one left it.
    std::minstd_rand shuffler;
    std::vector<Icons> strips(kReels);
    for (Icons& strip : strips) {
        // Icons repeat in turn, so with 14 icons on a strip of 300 the first six come 22 times and
        // the others 21. An empty list would divide by zero.
        for (int i = 0; i < length; ++i) strip.push_back(icons[i % icons.size()]);
        std::ranges::shuffle(strip, shuffler);
    }
    return strips;
}

/// Symmetrical lines: a line's number, written in base `Rows`, gives its first three cells.
std::vector<std::vector<int>> Paylines(const Shape& shape) {
    std::vector<std::vector<int>> lines;
    for (int line = 0; line < shape.Lines; ++line) {
        const int outer = line % shape.Rows, inner = line / shape.Rows % shape.Rows;
        lines.push_back({outer, inner, line / shape.Rows / shape.Rows, inner, outer});
    }
    return lines;
}

BaseSlotBalance Planet(const Shape& shape, const Icons& icons, SlotMechanicEnumerable mechanics) {
    constexpr int kFirstSpecialIcon = 100;
    BaseSlotBalance slot;
    // Parentheses matter: this makes five entries of Rows each, where braces would make a list of
    // two numbers.
    slot.Reels = slot.ReelsFreespins = std::vector(kReels, shape.Rows);
    slot.PaylineMap = slot.PaylineMapFreespins = Paylines(shape);
    slot.ReelMap = slot.ReelMapFreespins = Strips(icons, shape.StripLength);
    slot.ReelMapRespins = {{}};
    slot.BigWinMult = 5;
    for (const int icon : icons) {
        // Icon 8 has unit 9 and pays {225, 90, 27, 0, 0}; icons from 100 up get a row of zeros.
        const int unit = icon < kFirstSpecialIcon ? icon + 1 : 0;
        slot.Paytable[icon] = {25 * unit, 10 * unit, 3 * unit, 0, 0};
    }
    slot.AdditionalConfig.SpecialMechanics = std::move(mechanics);
    return slot;
}

void AddCascadeFeatures(BaseSlotBalance& slot, std::vector<int> bonusMultipliers) {
    slot.FreespinsCount = {0, 0, 0, 0, 8, 12};
    // Both callers also hand icon 101 to Planet; without that it would be on no strip.
    slot.AdditionalConfig.SpecialIcons.BonusIcons = {101};
    slot.AdditionalConfig.SpecialIcons.FreespinIcons = {.List = {110}, .Count = 3};
    slot.AdditionalConfig.Bonus = {.Mult = std::move(bonusMultipliers), .EndCondition = {1, 0, 1, 0, 1, 0, 1, 0}};
}

BaseSlotBalance Vivudar() {
    BaseSlotBalance slot = Planet({3, 25, 100}, Range(0, 8, {110}), {LockIcons});
    BaseAdditionalConfig& config = slot.AdditionalConfig;
    config.RespinLogic = {{7, {8}}, {8, {7}}};
    config.RespinIconsNumber = 3;
    // 7 and 8 each cover 1 to 6 and the other one; neither covers 0.
    config.SpecialIcons.WildIconsMap = {{7, Range(1, 6, {8})}, {8, Range(1, 7)}};
    config.SpecialIcons.ScatterIcons = {7, 8};
    config.SpecialIcons.FreespinIcons = {.List = {110}, .Count = 3};
    return slot;
}

BaseSlotBalance Service() {
    BaseSlotBalance slot = Planet({3, 25, 300}, Range(0, 8, {101, 200, 201, 202, 203}), {BlowIcons});
    AddCascadeFeatures(slot, {2, 2, 4, 4, 8, 8, 20, 20});
    return slot;
}

BaseSlotBalance Moon() {
    BaseSlotBalance slot = Planet({4, 50, 300}, Range(0, 12, {101}), {LockWinLines});
    AddCascadeFeatures(slot, {3, 5, 10, 25, 50, 100, 200, 300, 400, 800});
    return slot;
}

BaseSlotBalance Mars() {
    const Icons pieces = Range(110, 114);
    BaseSlotBalance slot = Planet({3, 25, 100}, Range(0, 9, {109, 110}), {LockIcons, DisableUnlimFS, Wild_3x3});
    // Planet gave the base game and the free spins the same strips; this replaces the base ones
    // alone. Of the 15 icons, 0 to 9 come 7 times each on a strip of 100 and the pieces 6 times.
    slot.ReelMap = Strips(Range(0, 9, pieces), 100);
    BaseAdditionalConfig& config = slot.AdditionalConfig;
    config.RespinLogic = {{115, pieces}};
    config.RespinIconsNumber = 3;
    config.AddIconsOnRespin = true;
    config.SpecialIcons.FreespinIcons = {.List = pieces, .DisableIcons = {109}, .Count = 5};
    // Points the pieces at 115, the key under which RespinLogic lists them; the two must change
    // together.
    for (const int piece : pieces) config.SpecialIcons.SameIcons[piece] = 115;
    return slot;
}

BaseSlotBalance Meteor() {
    BaseSlotBalance slot = Planet({4, 50, 100}, Range(0, 9, Range(200, 208, {101, 110, 111, 112})), {BlowAxis});
    slot.FreespinsCount = {5, 10};
    BaseSpecialIcons& special = slot.AdditionalConfig.SpecialIcons;
    special.BlowAxis_Horiz = {111};
    special.BlowAxis_Vert = {112};
    special.FreespinIcons = {.List = {200}, .Count = 4, .OnOneReel = true};
    special.BonusIcons = {101};
    return slot;
}

BaseSlotBalance HourlyBonus() {
    using enum RewardType;
    struct Prize {
        int Icon;  // its first digit names the picture
        RewardType Type;
        std::string Amount;
    };
    const Prize prizes[] = {{110, Coins, "10K"},   {125, Coins, "25K"}, {150, Coins, "50K"}, {1100, Coins, "100K"},
                            {1250, Coins, "250K"}, {21, Gems, "1"},     {22, Gems, "2"},     {25, Gems, "5"},
                            {210, Gems, "10"},     {31, Respin, "1"},   {32, Respin, "2"},   {42, Multiply, "2"},
                            {43, Multiply, "3"},   {45, Multiply, "5"}};

    BaseSlotBalance slot;
    BaseAdditionalConfig& config = slot.AdditionalConfig;
    Icons icons;
    for (const auto& [icon, type, amount] : prizes) {
        icons.push_back(icon);
        // Only the caption gets the x: icon 42 shows "x2", while its prize keeps the amount "2".
        config.IconsText[icon] = type == Multiply ? "x" + amount : amount;
        config.Rewards["MiniSlotRewardCalculator"].Prizes[icon] = {.Type = type, .Amount = amount};
    }
    config.SpecialMechanics = {LockReels};
    config.LockReelsLogic = {{"Mission", 10}, {"MoneySpent", 500}};
    config.IconIdPrefixToBaseId = {{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
    slot.Reels = std::vector(kReels, 3);
    slot.PaylineMap = {std::vector(kReels, 1)};
    slot.ReelMap = Strips(icons, 33);
    return slot;
}

}  // namespace

std::shared_ptr<BaseSlotBalance> SampleSlot(std::string_view slotId) {
    // Holds functions rather than machines, so a lookup builds the one that matches and no other.
    constexpr std::pair<std::string_view, BaseSlotBalance (*)()> kSamples[] = {
        {"1_Vivudar", Vivudar}, {"2_Service", Service}, {"3_Moon", Moon},
        {"4_Mars", Mars},       {"5_Meteor", Meteor},   {"HourlyBonus_First", HourlyBonus}};
    for (const auto& [id, make] : kSamples) {
        if (id != slotId) continue;
        const auto slot = std::make_shared<BaseSlotBalance>(make());
        // The builders leave the id unset; it is filled in from the table.
        slot->SlotId = id;
        return slot;
    }
    return nullptr;
}

}  // namespace Core::FakeServer
