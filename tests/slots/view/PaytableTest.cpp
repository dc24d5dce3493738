/*
 * Opens the paytable popup of five slots and checks that what it shows agrees with the balance the
 * slot was loaded with. A test calls Open first, which fills Popup; the helpers then read pages,
 * texts and drawings from the popup's objects, while Machine() gives the numbers for the same
 * slot. Tests named after one slot look for its numbers in the wording of its rules, and
 * EveryPaytable compares pays and lines for all five. Expected strings are built from the balance,
 * so a number changed on one side alone makes a test fail.
 */
#include <regex>

#include <gmock/gmock.h>

#include "core/popups/PopupManager.h"
#include "engine/text/Text.h"
#include "slots/engine/spin/FeatureRules.h"
#include "slots/view/paytable/BasePaytablePopup.h"
#include "slots/view/paytable/PayTableLinesComponent.h"
#include "support/SlotFixture.h"
#include "util/text/StringUtils.h"

namespace {

using namespace SlotsEngine;
using Engine::Search;
using Engine::Text;
using testing::HasSubstr;

// Popup is empty until Open has run, so Shown and Words, which dereference it, must come after
// Open.
class Paytable : public Testing::SlotFixture {
protected:
    // Has to return void, because the ASSERT macros return from the function they stand in. The
    // slot must be at rest before the tap, and the half second gives the popup time to become the
    // current one.
    void Open(const std::string& slotId) {
        OpenSlot(slotId);
        ASSERT_TRUE(WaitForRest());
        Tap("Paytable");
        RunFor(0.5);
        Popup = Core::PopupManager::CurrentPopup().As<BasePaytablePopup>();
        ASSERT_TRUE(Popup);
    }

    /// The pages and then the dots, with "x" for those that are on: ".x.. .x..".
    std::string Shown() const {
        std::string shown;
        for (const auto& page : Popup->Pages) shown += page->IsActive() ? 'x' : '.';
        shown += ' ';
        for (const auto& dot : Popup->Bullets->FindAllInChildren<PaytableDotItem>()) {
            // A dot is "x" only with Filled on and Empty off; one that shows both or neither
            // prints as ".".
            shown += dot->Filled->IsActive() && !dot->Empty->IsActive() ? 'x' : '.';
        }
        return shown;
    }

    /// A text of the features' page, or of another, without its colours.
    std::string Words(const std::string& path, const std::string& page = "FeaturesPage") const {
        const Ref<SceneObject> label = Popup->Object().FindChild("Window/Content/" + page + "/" + path);
        // Drops whatever stands between angle brackets, so a number wrapped in a colour can be
        // matched as plain text.
        return std::regex_replace(label->Find<Text>()->Content(), std::regex("<[^>]*>"), "");
    }

    static const BaseSlotBalance& Machine() { return *Data().SlotModel; }

    Ref<BasePaytablePopup> Popup;
};

TEST_F(Paytable, ItsPagesGoRoundByArrowAndBySwipe) {
    Open("1_Vivudar");
    EXPECT_EQ(Shown(), "x... x...");
    // Going back from the first page wraps round to the fourth, and going on from there returns to
    // the first.
    Tap("PreviousPage");
    EXPECT_EQ(Shown(), "...x ...x");
    Tap("NextPage");
    EXPECT_EQ(Shown(), "x... x...");
    // Dragging left goes forward. The drag of 20 that follows is too short to turn the page, and
    // the drag of 300 to the right goes back.
    Drag("Swipe", {-300, 0});
    EXPECT_EQ(Shown(), ".x.. .x..");
    Drag("Swipe", {20, 0});
    EXPECT_EQ(Shown(), ".x.. .x..");
    Drag("Swipe", {300, 0});
    EXPECT_EQ(Shown(), "x... x...");

    Tap("Window/Close");
    // Nothing reassigns Popup after Open, so it tests false here because closing destroyed the
    // popup it refers to.
    EXPECT_FALSE(Popup);
}

TEST_F(Paytable, VivudarsRulesAreTheServers) {
    Open("1_Vivudar");
    const BaseAdditionalConfig& config = Machine().AdditionalConfig;
    EXPECT_THAT(Words("Respin/Rule"), HasSubstr(fmt::format("{} or more of one creature", config.RespinIconsNumber)));
    EXPECT_FALSE(config.AddIconsOnRespin);
    EXPECT_THAT(Words("FreeSpins/Rule"),
                HasSubstr(fmt::format("{} of these", config.SpecialIcons.FreespinIcons.Count)));
    // Each scatter creature must have an entry in WildIconsMap, since at() throws without one, and
    // that entry must hold at least the ids 1 to 6.
    for (const int creature : config.SpecialIcons.ScatterIcons) {
        EXPECT_THAT(config.SpecialIcons.WildIconsMap.at(creature), testing::IsSupersetOf({1, 2, 3, 4, 5, 6}));
    }
}

TEST_F(Paytable, TheWorkshopsRulesAreTheServers) {
    Open("2_Service");
    std::string promised;
    for (const std::string award : {"FreeSpins/Stand/Award1", "FreeSpins/Stand/Award2", "FreeSpins/Stand/Award3"}) {
        promised += fmt::format("{}: {}, ", Words(award + "/Wins"), Words(award + "/Value"));
    }
    std::string given;
    const std::vector<int>& awards = Machine().FreespinsCount;
    // The index is the number of wins and the last index stands for "or more". A list of {0, 0, 0,
    // 8, 10, 12} would give "3 WINS: 8, 4 WINS: 10, 5+ WINS: 12, ". Zero awards are left out, so
    // the popup's three stands must match the non-zero entries in number and order.
    for (size_t wins = 0; wins < awards.size(); ++wins) {
        if (awards[wins] > 0)
            given += fmt::format("{}{} WINS: {}, ", wins, wins + 1 == awards.size() ? "+" : "", awards[wins]);
    }
    EXPECT_EQ(promised, given);

    const std::vector<int>& mult = Machine().AdditionalConfig.Bonus.Mult;
    // Guards the indexing below, which reads entries 0, 2, 4 and 6 for the four multipliers that
    // the text names.
    ASSERT_EQ(mult.size(), 8u);
    EXPECT_THAT(Words("Wheel/Rule"),
                HasSubstr(fmt::format("{}, {}, {} or {} times", mult[0], mult[2], mult[4], mult[6])));
}

TEST_F(Paytable, TheMoonsRulesAreTheServers) {
    Open("3_Moon");
    std::string promised;
    for (const std::string award : {"Award1", "Award2", "Award3", "Award4"}) {
        const std::string path = "FreeSpins/Stand/" + award;
        promised += fmt::format("{}: {}, ", Words(path + "/Steps"), Words(path + "/Value"));
    }
    std::string given;
    const std::vector<int>& awards = Machine().FreespinsCount;
    // Here index 0 means one step, unlike the workshop's wins, which count from zero. A list of
    // {0, 0, 7, 10} would give "3 STEPS: 7, 4+ STEPS: 10, ".
    for (size_t steps = 0; steps < awards.size(); ++steps) {
        if (awards[steps] > 0)
            given += fmt::format("{}{} STEPS: {}, ", steps + 1, steps + 1 == awards.size() ? "+" : "", awards[steps]);
    }
    EXPECT_EQ(promised, given);

    const std::vector<int>& ladder = Machine().AdditionalConfig.Bonus.Mult;
    // Takes the first and last entries as the ends of the range, not the smallest and largest.
    EXPECT_THAT(Words("Cards/Rule"), HasSubstr(fmt::format("from {} to {} times", ladder.front(), ladder.back())));
}

TEST_F(Paytable, MarsRulesAreTheServers) {
    Open("4_Mars");
    const BaseAdditionalConfig& config = Machine().AdditionalConfig;
    EXPECT_THAT(Words("Respin/Rule"), HasSubstr(fmt::format("{} or more shards", config.RespinIconsNumber)));
    EXPECT_TRUE(config.AddIconsOnRespin);
    const FreespinIcons& shards = config.SpecialIcons.FreespinIcons;
    EXPECT_THAT(Words("FreeSpins/Rule"), HasSubstr(fmt::format("All {} shards", shards.List.size())));
    EXPECT_THAT(Words("FreeSpins/Rule"), HasSubstr("no limit"));
    EXPECT_TRUE(config.SpecialMechanics.DisableUnlimFS());
    // Every shard id has to map to the first key of RespinLogic, so the shards count as one icon
    // there.
    for (const int shard : shards.List)
        EXPECT_EQ(config.SpecialIcons.SameIcons.at(shard), config.RespinLogic.begin()->first);
}

TEST_F(Paytable, MeteorRulesAreTheServers) {
    Open("5_Meteor");
    // Entry 0 is the award of the full meter and entry 1 that of the portals; at() throws if the
    // list is shorter.
    const std::vector<int>& awards = Machine().FreespinsCount;
    EXPECT_THAT(Words("Meter/Rule"), HasSubstr(fmt::format("At {} points", kCollectMeterPoints)));
    EXPECT_THAT(Words("Meter/Rule"), HasSubstr(fmt::format("{} free spins", awards.at(0))));
    const FreespinIcons& portals = Machine().AdditionalConfig.SpecialIcons.FreespinIcons;
    EXPECT_TRUE(portals.OnOneReel);
    EXPECT_THAT(Words("FreeSpins/Rule", "BonusPage"), HasSubstr(fmt::format("{} portals", portals.Count)));
    EXPECT_THAT(Words("FreeSpins/Rule", "BonusPage"), HasSubstr(fmt::format("{} free spins", awards.at(1))));
}

class EveryPaytable : public Paytable, public testing::WithParamInterface<std::string> {
protected:
    /// By icon id, the amounts on the card of that icon.
    std::map<int, std::string> ListedPays() const {
        std::map<int, std::string> listed;
        // Inactive objects are included because only one page is active at a time, and cards on
        // the others would be missed.
        for (const Ref<Text>& text : Popup->Object().FindAllInChildren<Text>(Search::IncludeInactive)) {
            // Kept in a named variable because the match results point into this string and are
            // read after the search.
            const std::string path = text->Object().Path();
            std::smatch card;
            if (std::regex_search(path, card, std::regex(R"(/Icon(\d+)/.*Amounts$)")))
                listed[std::stoi(card[1])] = text->Content();
        }
        return listed;
    }

    static std::map<int, std::string> RealPays() {
        std::map<int, std::string> real;
        for (const auto& [icon, pays] : Machine().Paytable) {
            std::vector<std::string> amounts;
            for (const int pay : pays) {
                // Amounts of zero or less are skipped, and the rest go one to a line in the order
                // of the list: {0, 0, 5, 20, 100} leaves three lines. An icon that pays nothing
                // gets no entry, so the popup may not list amounts for it either.
                if (pay > 0) amounts.push_back(Core::StringUtils::NumberToString(pay));
            }
            if (!amounts.empty()) real[icon] = Core::StringUtils::Join("\n", amounts);
        }
        return real;
    }

    std::vector<std::vector<int>> DrawnLines() const {
        std::vector<std::vector<int>> lines;
        for (const auto& drawing : Popup->Object().FindAllInChildren<PayLineComponent>(Search::IncludeInactive)) {
            std::vector<int>& rows = lines.emplace_back();
            // The new line is already in the list, so its size is the number counted from 1: the
            // first drawing must be labelled "1".
            EXPECT_EQ(drawing->LineNumber->Content(), std::to_string(lines.size()));
            for (const PayLineComponent::Reel& reel : drawing->ReelsPosition) {
                for (int row = 0; row < std::ssize(reel.Icons); ++row) {
                    // One lit icon per reel gives one row per reel, as in {0, 1, 2, 1, 0}. A reel
                    // with none or two lit changes the length of the list, which then differs from
                    // the payline.
                    if (reel.Icons[row]->IsActive()) rows.push_back(row);
                }
            }
        }
        return lines;
    }
};

TEST_P(EveryPaytable, ShowsTheServersPaysAndLines) {
    Open(GetParam());
    // One tap for each page brings the popup round to its first page again, with a screenshot
    // taken of each on the way.
    for (size_t page = 1; page <= Popup->Pages.size(); ++page) {
        Screenshot(fmt::format("paytable-{}-{}", GetParam(), page));
        Tap("NextPage");
        RunFor(0.4);
    }
    EXPECT_EQ(ListedPays(), RealPays());
    EXPECT_EQ(DrawnLines(), Machine().PaylineMap);
    // The popup draws a single set of lines, so it holds for free spins only while both maps are
    // equal.
    EXPECT_EQ(Machine().PaylineMapFreespins, Machine().PaylineMap);
}

// The slot id serves as the test's name, which works because the ids consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryPaytable, testing::Values("1_Vivudar", "2_Service", "3_Moon", "4_Mars", "5_Meteor"),
                         [](const auto& test) { return test.param; });

}  // namespace
