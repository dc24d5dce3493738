/*
 * Spins a slot to forced windows and checks what the player sees, hears and is paid while a win is
 * shown. A spin is driven to a chosen state, and the framed cells and playing icons are then read
 * back as small text pictures. One derived fixture replaces the icon roles and the rewards so that
 * feature animators can be run directly; another starts with the big win popup already open.
 * Durations are tested by running to just before and just after the moment when something should
 * change.
 */
#include "core/popups/PopupManager.h"
#include "core/sound/SoundManager.h"
#include "engine/draw/Screen.h"
#include "engine/text/Text.h"
#include "lobby/popups/BaseBigWinController.h"
#include "slots/engine/spin/RewardCalculators.h"
#include "slots/view/icons/IconAnimator.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/sound/SlotSoundController.h"
#include "slots/view/wins/BaseLinesAnimator.h"
#include "slots/view/wins/FeatureAnimators.h"
#include "support/SlotFixture.h"
#include "util/text/StringUtils.h"

namespace {

using namespace SlotsEngine;
using Core::Sound;
using Testing::Rows;

// The top row starts with three 1s and the bottom row with three 4s, which gives two separate
// lines.
const ReelMatrix kTwoLines = Rows({{1, 1, 1, 5, 3}, {2, 5, 3, 6, 4}, {4, 4, 4, 2, 6}});
// The 0 in the bottom row is wild and completes five 6s.
const ReelMatrix kBigWin = Rows({{5, 2, 3, 4, 5}, {4, 5, 1, 0, 6}, {6, 6, 0, 6, 6}});
// The 7s are the scatters: top row of reel 0, middle row of reel 3, bottom row of reel 4, each on
// a reel of its own.
const ReelMatrix kScatters = Rows({{7, 4, 2, 5, 3}, {2, 5, 3, 7, 1}, {3, 6, 1, 4, 7}});

class WinShow : public Testing::SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        OpenSlot("1_Vivudar");
        ASSERT_TRUE(WaitForRest());
    }

    // Needs a slot at rest, since it taps the spin button. It returns two steps after the state
    // was reached, so a very short state may already be over by then.
    void SpinTo(const ReelMatrix& window, SlotStates state) {
        ForceReels({window});
        TapSpin();
        ASSERT_TRUE(WaitForState(state));
        Step(2);
    }

    static BaseLinesAnimator& Lines() { return *Slot().SlotComponents->LinesAnimator; }
    static bool IsIn(SlotStates state) { return Slot().StateMachine->IsState(state); }

    /// A letter for each cell, row by row: "xxx../...../.....".
    static std::string Picture(const std::function<bool(int reel, int row)>& isMarked) {
        std::string picture;
        for (int row = 0; row < 3; ++row) {
            if (row > 0) picture += '/';
            for (int reel = 0; reel < 5; ++reel) picture += isMarked(reel, row) ? 'x' : '.';
        }
        return picture;
    }

    static std::string Framed() {
        const Ref<SceneObject> cells = Slot().ReelGroup->Object().FindChild("Paylines");
        // The cells are stored reel by reel, three to a reel: reel 3, row 1 is child 10.
        return Picture([&](int reel, int row) { return cells->Child(reel * 3 + row).IsActive(); });
    }

    static std::string Playing(AnimationTypes type) {
        return Picture([&](int reel, int row) {
            const auto icon = Slot().ReelGroup->GetIconAtIndex(reel, row).As<Engine::Component>();
            // A cell without an icon counts as not playing. Only the first item of the given type
            // is looked at.
            return icon && icon->Object().Find<IconAnimator>()->GetItems(type).at(0).Source->IsAnimating();
        });
    }

    static constexpr char kNothing[] = "...../...../.....";
};

TEST_F(WinShow, SeveralLinesShowTogetherAndThenOneByOne) {
    constexpr char kBoth[] = "xxx../...../xxx..";
    SpinTo(kTwoLines, SlotStates::ALL_LINES_ANIMATION);
    EXPECT_EQ(Framed(), kBoth);
    EXPECT_TRUE(Sound().SfxIsPlaying(SlotSoundIds::WinLine));
    RunFor(0.6);
    Screenshot("win-all-lines");

    // From here the lines take turns, the top row first, and each keeps its frame for one line
    // time.
    ASSERT_TRUE(WaitForState(SlotStates::ONE_LINE_ANIMATION));
    Step(2);
    EXPECT_EQ(Framed(), "xxx../...../.....");
    RunFor(Lines().LineAnimationTime);
    EXPECT_EQ(Framed(), "...../...../xxx..");
    // The frame moves from line to line, but the icons of both lines keep playing until the show
    // ends.
    EXPECT_EQ(Playing(AnimationTypes::Payline), kBoth);

    RunFor(Lines().LineAnimationTime + 0.1);
    EXPECT_TRUE(IsIn(SlotStates::IDLE));
    EXPECT_EQ(Framed(), kNothing);
    EXPECT_EQ(Playing(AnimationTypes::Payline), kNothing);
}

TEST_F(WinShow, ASingleLineShowsOnceWithItsSound) {
    // The line runs down and up again through 1, 1, 1 and the wild 0 on reel 3, so four cells are
    // framed.
    SpinTo(Rows({{1, 4, 2, 5, 3}, {2, 1, 3, 0, 6}, {3, 6, 1, 4, 2}}), SlotStates::ALL_LINES_ANIMATION);
    // With a single line the phase for all lines is over within the two steps that follow the
    // wait.
    EXPECT_TRUE(IsIn(SlotStates::ONE_LINE_ANIMATION));
    EXPECT_EQ(Framed(), "x..../.x.x./..x..");
    EXPECT_TRUE(Sound().SfxIsPlaying(SlotSoundIds::WinLine));
    RunFor(0.6);
    Screenshot("win-one-line");
    // With the 0.6 seconds already run, this ends 0.1 seconds after the line's time.
    RunFor(Lines().LineAnimationTime - 0.5);
    EXPECT_TRUE(IsIn(SlotStates::IDLE));
}

TEST_F(WinShow, EachTapCutsOnePhaseShort) {
    SpinTo(kTwoLines, SlotStates::ALL_LINES_ANIMATION);
    Tap("MainButton/Spin");
    EXPECT_EQ(Framed(), "xxx../...../.....");
    // The second tap ends the whole show and doesn't move on to the second line.
    Tap("MainButton/Spin");
    EXPECT_TRUE(IsIn(SlotStates::IDLE));
    EXPECT_EQ(Framed(), kNothing);
    EXPECT_EQ(Playing(AnimationTypes::Payline), kNothing);
}

TEST_F(WinShow, EitherPhaseCanBeSwitchedOffForOneStep) {
    // The switch is set once before the single lines begin and once while they are showing. The
    // second spin can reach that state only if the switch from the first has been reset.
    for (const SlotStates state : {SlotStates::ALL_LINES_ANIMATION, SlotStates::ONE_LINE_ANIMATION}) {
        SpinTo(kTwoLines, state);
        Lines().SkipOneLinesAnimation = true;
        // The limit leaves no time for the lines to be shown one by one.
        ASSERT_TRUE(WaitForRest(Lines().AllLinesAnimationTime + 0.2));
        EXPECT_EQ(Framed(), kNothing);
        EXPECT_EQ(Playing(AnimationTypes::Payline), kNothing);
    }

    Lines().SkipAllLinesAnimation = true;
    SpinTo(kTwoLines, SlotStates::ALL_LINES_ANIMATION);
    EXPECT_TRUE(IsIn(SlotStates::ONE_LINE_ANIMATION));
    // The switch clears itself once used, so it holds for one step.
    EXPECT_FALSE(Lines().SkipAllLinesAnimation);
}

// Feature animators

TEST_F(WinShow, ScattersPlayAndPayOnceWhetherWatchedOrSkipped) {
    for (const bool skips : {false, true}) {
        ForceReels({kScatters, kScatters});
        TapSpin();
        ASSERT_TRUE(WaitForState(SlotStates::PRE_WIN_ANIMATION));
        RunFor(0.5);
        EXPECT_EQ(Playing(AnimationTypes::Scatter), "x..../...x./....x");
        Screenshot("win-scatters");
        if (skips) {
            Tap("MainButton/Spin");
            // Skipping stops the icons at once, yet the win below must be paid as if they had been
            // watched.
            EXPECT_EQ(Playing(AnimationTypes::Scatter), kNothing);
        }
        ASSERT_TRUE(WaitForRest());
        const int64_t win = TakeLandedWin();
        EXPECT_GT(win, 0);
        // The win is added exactly once; a second booking would leave more coins than the ledger.
        EXPECT_EQ(Coins(), Ledger += win);
    }
}

/// Vivudar's icons in other roles: the portal blows its reel and ends unlimited free spins, and the wild is a large
/// one.
class FeatureShow : public WinShow {
protected:
    void SetUp() override {
        WinShow::SetUp();
        const ReelMatrix window = Rows({{7, 4, 2, 5, 0}, {2, 5, 110, 6, 0}, {3, 6, 1, 4, 0}});
        Play({window});

        // The roles are changed in a copy, so the balance the slot was loaded with stays as it is.
        auto balance = std::make_shared<BaseSlotBalance>(*Data().SlotModel);
        BaseSpecialIcons& icons = balance->AdditionalConfig.SpecialIcons;
        icons.BlowAxis_Vert = icons.FreespinIcons.DisableIcons = {110};
        icons.Wild3x3Icons = {0};
        Data().SlotModel = balance;

        // Clears what the spin itself earned, so the 700 added next is the only win in the step.
        RewardResultModel& rewards = Data().SpinResult.GetCurrentStep()->Rewards = {};
        rewards.Add<ScatterIconsRewardCalculator>({.TotalWin = kScatterWin, .Icons = {{.Positions = {{0, 0}}}}});
        // A count of -1 stands for unlimited free spins; the animator that ends them must bring it
        // to 0.
        Data().FreespinModel().SetFreespins(-1);
    }

    template <class... Animators>
    void Start() {
        const Ref<SceneObject> host = SceneObject::Create("Animators");
        // The animators join the sequence in the order of the template arguments, and tests pick
        // them by that index.
        Sequence.Animations = {host->Add<Animators>()...};
        Restart();
    }
    void Restart() {
        // Runs the same animators again without creating new ones, so whatever they remember from
        // an earlier run still counts.
        Sequence.Start(Unowned([this] { ++Ends; }));
    }

    static constexpr int64_t kScatterWin = 700;
    AnimationSequence Sequence;
    int Ends = 0;
};

TEST_F(FeatureShow, TimedAnimatorsHoldTheSequenceAndLastingOnesPlayOn) {
    Start<BlowAxisAnimator, WildScalingIconsAnimator, ScatterIconsAnimator>();
    // The blow on reel 2 holds the sequence for about two seconds, so nothing after it has started
    // and no win is booked.
    RunFor(1.9);
    EXPECT_EQ(Playing(AnimationTypes::Mechanic), "...../..x../.....");
    EXPECT_EQ(Data().Win(), 0);

    RunFor(0.2);
    // The large wild on reel 4 doesn't hold the sequence, so the scatter on reel 0 starts along
    // with it.
    EXPECT_EQ(Playing(AnimationTypes::Mechanic), "x..../....x/.....");
    EXPECT_EQ(Data().Win(), kScatterWin);
    EXPECT_EQ(Ends, 0);

    RunFor(2);
    EXPECT_EQ(Ends, 1);
    EXPECT_EQ(Playing(AnimationTypes::Mechanic), "...../....x/.....");
    // Index 1 is the large wild. It outlives the sequence and stops only when the slot starts
    // again.
    Sequence.Animations[1]->OnSlotStarting();
    EXPECT_EQ(Playing(AnimationTypes::Mechanic), kNothing);
}

TEST_F(FeatureShow, SkippedAnimatorsStillHaveTheirEffectOnceAStep) {
    Start<BlowAxisAnimator, ScatterIconsAnimator, DisableUnlimFSAnimator>();
    // Every effect must be there as soon as this returns: the win is booked and the free spins are
    // ended, though nothing was played.
    Sequence.SkipAll();
    EXPECT_EQ(Ends, 1);
    EXPECT_EQ(Data().Win(), kScatterWin);
    EXPECT_EQ(Data().FreespinModel().Freespins(), 0);
    EXPECT_EQ(Playing(AnimationTypes::Mechanic), kNothing);
    // Time enough for a leftover timer to end the sequence a second time.
    RunFor(5);
    EXPECT_EQ(Ends, 1);

    Restart();
    RunFor(5);
    EXPECT_EQ(Ends, 2);
    // A second run within the same step adds nothing: the win stays at 700.
    EXPECT_EQ(Data().Win(), kScatterWin);

    // A cascade's next step, for which the reels do not start.
    BaseSpinResult& spin = Data().SpinResult;
    // The copied step carries the same reward, and moving on to it allows one more payment, 1400
    // in all.
    spin.Steps.push_back(spin.Steps.back());
    ++spin.CurrentStep;
    Restart();
    Sequence.SkipAll();
    EXPECT_EQ(Data().Win(), 2 * kScatterWin);

    Log.ExpectError("AnimationSequence.SkipAll() catch exception: ");
    // The sequence has already ended, so this is logged as an error and Ends stays at 3.
    Sequence.SkipAll();
    EXPECT_EQ(Ends, 3);
}

// The big win

class BigWin : public WinShow {
protected:
    void SetUp() override {
        WinShow::SetUp();
        SpinTo(kBigWin, SlotStates::EMOTIONS);
        Popup = Core::PopupManager::CurrentPopup().As<BaseBigWinController>();
        ASSERT_TRUE(Popup);
        Whole = Core::StringUtils::NumberToString(Data().Win());
    }

    void ExpectClosedAndPaid() {
        // The reference turns false once the popup is gone, so this checks that it has really
        // closed.
        EXPECT_FALSE(Popup);
        EXPECT_FALSE(IsIn(SlotStates::EMOTIONS));
        EXPECT_FALSE(Sound().SfxIsPlaying(SlotSoundIds::BigWinCoinsCount));
        ASSERT_TRUE(WaitForRest());
        EXPECT_EQ(Coins(), Ledger + TakeLandedWin());
    }

    Ref<BaseBigWinController> Popup;
    std::string Whole;
};

TEST_F(BigWin, CountsUpAndClosesByItselfThreeSecondsLater) {
    const float count = Popup->WinAnimationPlayTime;
    RunFor(count / 2);
    EXPECT_NE(Popup->WinField->Content(), Whole);
    EXPECT_TRUE(Sound().SfxIsPlaying(SlotSoundIds::BigWinCoinsCount));
    EXPECT_EQ(Engine::Screen::SleepTimeout(), Engine::Screen::kNeverSleep);
    Screenshot("big-win");

    // Now 2.8 seconds past the end of the count, and still open. The 0.3 seconds below pass the
    // limit of three.
    RunFor(count / 2 + 2.8);
    ASSERT_TRUE(Popup);
    EXPECT_EQ(Popup->WinField->Content(), Whole);
    RunFor(0.3);
    ExpectClosedAndPaid();
}

TEST_F(BigWin, TheFirstTapEndsTheCountAndTheSecondCloses) {
    RunFor(1);
    Tap("SkipBigWin");
    EXPECT_EQ(Popup->WinField->Content(), Whole);
    // By now 3.5 seconds have gone by since the count would have ended untouched. The popup is
    // still open, so the first tap also called off the closing planned for that time.
    RunFor(Popup->WinAnimationPlayTime + 2.5);
    ASSERT_TRUE(Popup);
    Tap("SkipBigWin");
    ExpectClosedAndPaid();
}

TEST_F(BigWin, OneTapClosesItAfterTheCount) {
    RunFor(Popup->WinAnimationPlayTime + 0.1);
    Tap("SkipBigWin");
    ExpectClosedAndPaid();
}

TEST_F(BigWin, EscapeClosesItDuringTheCount) {
    // Unlike a first tap, the key doesn't stop at the full amount but closes the popup at once.
    PressKey(Engine::Key::Escape);
    ExpectClosedAndPaid();
}

// Music

TEST_F(WinShow, FreeSpinsHaveTheirOwnThemeAndTheSoundsLeaveWithTheSlot) {
    const auto isPlaying = [](const char* music) {
        return Sound().GetPlayingMusicSource().Clip() == Sound().FindMusicByName(music);
    };
    EXPECT_TRUE(isPlaying(SlotSoundIds::Music));

    SpinTo(Rows({{110, 4, 2, 5, 3}, {2, 5, 110, 6, 1}, {3, 6, 1, 4, 110}}), SlotStates::FINAL_STEP);
    ForceReels({Testing::LosingWindow()});
    // The three 110 icons have won free spins, but the theme changes only when the first of them
    // starts to spin.
    EXPECT_TRUE(isPlaying(SlotSoundIds::Music));
    ASSERT_TRUE(WaitForState(SlotStates::SPINNING));
    EXPECT_TRUE(isPlaying(SlotSoundIds::MusicFS));

    ASSERT_TRUE(WaitUntil([] { return !Data().FreespinModel().IsFreespins; }, 120));
    ASSERT_TRUE(WaitForRest());
    // The usual theme is checked during the next paid spin, after the free spins have run out.
    SpinTo(Testing::LosingWindow(), SlotStates::STOPPING);
    EXPECT_TRUE(isPlaying(SlotSoundIds::Music));

    LeaveSlot();
    EXPECT_FALSE(Sound().FindMusicByName(SlotSoundIds::Music));
}

}  // namespace
