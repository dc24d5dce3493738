#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/text/Text.h"
#include "slots/view/icons/IconFactory.h"
#include "slots/view/icons/SoundIcons.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/StepLamps.h"
#include "support/SlotFixture.h"

namespace SlotsEngine {
namespace {

using Testing::LosingWindow;
using Testing::Rows;

/// Plays the shipped machines. The fixture holds every window that lands against the computed one.
class Machines : public Testing::SlotFixture {
protected:
    void OpenMachine(const std::string& slotId) {
        OpenSlot(slotId);
        ASSERT_TRUE(WaitForRest());
    }
};

class EveryMachine : public Machines, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Machines::SetUp();
        OpenMachine(GetParam());
    }
};

TEST_P(EveryMachine, HasAnIconOfTheRightClassForEveryIdOnItsStrips) {
    const BaseSlotBalance& balance = *Data().SlotModel;
    std::set<int> ids;
    for (const bool isFreespin : {false, true}) {
        for (const std::vector<int>& strip : balance.Layout(isFreespin).Strips) ids.insert(strip.begin(), strip.end());
    }

    const BaseSpecialIcons& special = balance.AdditionalConfig.SpecialIcons;
    for (const int id : ids) {
        SCOPED_TRACE(id);
        const Ref<IReelIcon> icon = Slot().ReelGroup->IconFactory()->GetIcon(id);
        const auto isAmong = [&](const std::vector<int>& listed) { return std::ranges::count(listed, id) > 0; };
        EXPECT_EQ(bool(icon.As<IconScatter>()), isAmong(special.ScatterIcons));
        EXPECT_EQ(bool(icon.As<IconBonus>()), isAmong(special.BonusIcons));
        // The icons that end unlimited free spins are animated as free-spin icons too.
        EXPECT_EQ(bool(icon.As<IconFreespin>()),
                  isAmong(special.FreespinIcons.List) || isAmong(special.FreespinIcons.DisableIcons));
        if (isAmong(special.Wild3x3Icons)) EXPECT_TRUE(icon.As<IconWild>());
        Step();
        EXPECT_GT(icon->Animate(AnimationTypes::Payline, true), 0);
    }
}

TEST_P(EveryMachine, LandsFromLeftToRightInAboutTwoSeconds) {
    ForceReels({LosingWindow(Data().SlotModel->Reels.at(0))});
    TapSpin();
    const double start = Engine::Clock::GameTime();
    ASSERT_TRUE(WaitUntil([&] { return Slot().ReelGroup->Reels.back()->Locked; }));
    for (const Ref<BaseReel>& reel : Slot().ReelGroup->Reels) {
        EXPECT_TRUE(reel->Locked);
        ASSERT_TRUE(WaitUntil([&] { return !reel->Locked; }));
    }
    EXPECT_NEAR(Engine::Clock::GameTime() - start, 2, 0.3);
}

TEST_P(EveryMachine, ShowsWhatWasComputedToAPlayerWhoKeepsPressing) {
    constexpr int kWindows = 60;
    const auto isBonusDue = [] { return Data().SpinResult.GameState.HasBonus; };
    for (int press = 0; TimesEntered(SlotStates::PRE_WIN_ANIMATION) < kWindows && !isBonusDue(); ++press) {
        ASSERT_LT(press, 100 * kWindows) << "stuck in " << Slot().StateMachine->State().ToString();
        SetCoins(1'000'000'000);
        PressKey(Engine::Key::Space);
        Step(press * 7 % 40);
    }
}

TEST_P(EveryMachine, KeepsItsFeaturesWithinReachAndApart) {
    const BaseSlotBalance& balance = *Data().SlotModel;
    const BaseAdditionalConfig& config = balance.AdditionalConfig;
    const auto holdsAny = [](const std::vector<int>& strip, const auto& ids) {
        return std::ranges::any_of(ids, [&](int id) { return std::ranges::count(strip, id) > 0; });
    };
    if (config.SpecialMechanics.DisableUnlimFS()) {
        // Or unlimited free spins would never end.
        EXPECT_TRUE(std::ranges::any_of(balance.ReelMapFreespins, [&](const std::vector<int>& strip) {
            return holdsAny(strip, config.SpecialIcons.FreespinIcons.DisableIcons);
        }));
    }
    std::vector<int> locking;
    for (const auto& [key, companions] : config.RespinLogic) {
        locking.push_back(key);
        locking.insert(locking.end(), companions.begin(), companions.end());
    }
    // A 3x3 wild spreads over the cells around it, and so would overwrite icons locked for a respin.
    for (const bool isFreespin : {false, true}) {
        for (const std::vector<int>& strip : balance.Layout(isFreespin).Strips) {
            if (holdsAny(strip, locking)) EXPECT_FALSE(holdsAny(strip, config.SpecialIcons.Wild3x3Icons));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, EveryMachine,
                         testing::Values("1_Vivudar", "2_Service", "3_Moon", "4_Mars", "5_Meteor"),
                         [](const auto& info) { return info.param.substr(2); });

TEST_F(Machines, TheWorkshopsBarLightsALampForEachWinAndNamesTheRealPrizes) {
    OpenMachine("2_Service");
    const auto bar = Engine::FindInScene<StepLamps>();
    const std::vector<int>& awards = Data().SlotModel->FreespinsCount;
    ASSERT_EQ(bar->Lamps.size(), awards.size() - 1);
    std::vector<std::string> prizes;
    for (const auto& label : bar->Object().FindAllInChildren<Engine::Text>()) prizes.push_back(label->Content());
    std::vector<std::string> real;
    for (const int award : awards) {
        if (award > 0) real.push_back(std::to_string(award));
    }
    EXPECT_EQ(prizes, real);

    const auto lit = [&] {
        return std::ranges::count_if(bar->Lamps, [](const auto& lamp) { return lamp->IsActive(); });
    };
    Play({Rows({{7, 7, 7, 5, 3}, {2, 5, 3, 6, 1}, {3, 6, 1, 4, 2}}),
          Rows({{8, 8, 8, 5, 3}, {2, 5, 3, 6, 1}, {3, 6, 1, 4, 2}}), LosingWindow()});
    EXPECT_EQ(lit(), 2);
    Play({LosingWindow()});
    EXPECT_EQ(lit(), 0);
}

}  // namespace
}  // namespace SlotsEngine
