/*
 * Drives three small reels through whole spins and checks where their icons end up, then checks
 * the icon classes and their factory alone. SetUp makes the balance, the group and the factory;
 * Build adds reels and motion classes chosen by a Rig; StartSpin, SetCombination and
 * WaitForLanding then carry a spin from the state machine to the landed window. Seen reads the
 * result from icon positions, independently of the lists that the reels keep. Settings that Init
 * reads, such as strips and server tuning, must be in the balance before Build.
 */
#include <gmock/gmock.h>

#include "core/sound/SoundManager.h"
#include "engine/content/Resources.h"
#include "engine/draw/Mask.h"
#include "engine/draw/SortingGroup.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/reflect/ClassTable.h"
#include "engine/reflect/Instantiate.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/AccelerateSlotController.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/icons/BaseDynamicReelIcon.h"
#include "slots/view/icons/DividedIcons.h"
#include "slots/view/icons/IconAnimator.h"
#include "slots/view/icons/IconWithSprite.h"
#include "slots/view/icons/SoundIcons.h"
#include "slots/view/icons/StackIconFactory.h"
#include "slots/view/reels/AccelerateModel.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/motion/BufferedMoveController.h"
#include "slots/view/reels/motion/ReelRotators.h"
#include "slots/view/reels/motion/ReelStarters.h"
#include "slots/view/reels/motion/ReelStoppers.h"
#include "support/GameFixture.h"

namespace SlotsEngine {
namespace {

using Engine::Vec2;
using Engine::Vec3;
using testing::ElementsAre;

constexpr int kReels = 3;
constexpr int kRows = 3;
constexpr int kIconKinds = 12;

// Written reel by reel, top row first: reel 0 shows 3, 2, 1 downwards. The two windows differ in
// every cell, so a reel that kept its old icons would be noticed.
const ReelMatrix kWindow{{3, 2, 1}, {7, 7, 0}, {11, 10, 9}};
const ReelMatrix kOtherWindow{{6, 5, 4}, {1, 9, 1}, {2, 2, 2}};

/// The classes that move a machine's reels; an empty name leaves that phase out.
struct Rig {
    std::string Controller = "ScatterSimpleMoveController";
    std::string Starter = "BaseReelStarter";
    std::string Stopper = "BaseReelStoper";
    std::string Reel = "BaseReel";
};

/// Three reels of 100 x 100 cells on the strip 0, 1 ... 11, with a state machine but no slot controller.
class Reels : public Testing::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // Gives three entries of 3, which is three reels with three rows each.
        Balance->Reels = Balance->ReelsFreespins = std::vector(kReels, kRows);
        Balance->ReelMap.assign(kReels, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        // The free-spin strip holds nothing but 5, so icons drawn from it can be told from those
        // of the normal strip.
        Balance->ReelMapFreespins.assign(kReels, {5});
        Data().SlotModel = Balance;
        Data().UserData = std::make_shared<BaseSlotUserData>();
        Data().InitSlot();
        SlotMain::Instance()->InitSlot();

        Group = SceneObject::Create("SlotReelGroup")->Add<SlotReelGroup>();
        Group->MaskTemplate = Engine::Resources::FindTemplate("Slot/ReelMask");
        SlotMain::Instance()->ReelGroup = Group;
        Factory = Group->Object().Add<StackIconFactory>();
        for (int id = 0; id < kIconKinds; ++id) Factory->InitialIcons.push_back({id, Template<BaseReelIcon>()});
        // Registers what is in InitialIcons at this moment; a test that changes the list calls
        // InitIcons again.
        Factory->InitIcons();
    }

    void TearDown() override {
        Data().UserData = nullptr;  // the server does not know it
        LobbyFixture::TearDown();
    }

    static SlotMainData& Data() { return *SlotMainData::Instance(); }
    static SlotStateMachine& Machine() { return *SlotMain::Instance()->StateMachine; }

    template <class T>
    static Ref<T> Template() {
        // The template is detached from the scene, so searches through the scene or the reels do
        // not count it as an icon.
        return SceneObject::CreateDetached("Icon")->Add<T>();
    }

    static void AddByName(SceneObject& object, const std::string& name) {
        // Looks the class up by its registered name, so that a Rig can name its classes as plain
        // strings.
        if (!name.empty()) object.Attach(Engine::Service<Engine::ClassTable>().Find(name)->Make());
    }

    // Call once per test and before any use of Reel or Controller. Each reel object gets its reel
    // before its controller, and Group->Init() comes last, when all parts it has to connect are
    // attached.
    void Build(const Rig& rig = {}) {
        for (int i = 0; i < kReels; ++i) {
            const auto object = SceneObject::Create("Reel", &Group->Object());
            object->SetLocalPosition(Vec2(100 * i, 0));
            AddByName(*object, rig.Reel);
            Group->Reels.push_back(object->Find<BaseReel>());
            AddByName(*object, rig.Controller);
            // The reels turn for 0.7, 0.9 and 1.1 seconds, so they stop from left to right. Tests
            // rely on these times when they choose how long to run.
            Controller(i).RotateTime = 0.7f + 0.2f * static_cast<float>(i);
            if (const auto buffered = object->Find<BufferedMoveController>()) buffered->IconBufferSize = 2;
        }
        // Starter and stopper are attached to the group, yet after Init each reel has instances of
        // its own, which tests read through Reel(i).
        for (const std::string& phase : {rig.Starter, rig.Stopper}) AddByName(Group->Object(), phase);
        Group->Object().Add<BaseReelRotator>()->MaxSpeed = 30;
        Group->Init();
        // The controller's part: it asks for the result and moves on at once.
        Machine().Subscribe(SlotStates::STARTING, [] { Machine().Fire(SlotStateTrigger::SPIN_STARTED); });
    }

    BaseReel& Reel(int i) { return *Group->Reels.at(i); }
    // The cast is dereferenced at once, so each controller named in a Rig must derive from
    // SimpleMoveController.
    SimpleMoveController& Controller(int i) { return *Reel(i).RotateController.As<SimpleMoveController>(); }

    /// Takes the machine from the end of the last spin to the start of the reels.
    void StartSpin() {
        using enum SlotStateTrigger;
        for (const auto trigger :
             {ALL_STEPS_PROCESSED, SKIP_ACTIONS, ALL_ACTIONS_PROCESSED, START_SPIN, DO_START_SPIN}) {
            Machine().Fire(trigger);
            Step();
        }
    }

    void QuickStop() {
        for (int i = 0; i < kReels; ++i) Controller(i).QuickStop();
    }

    testing::AssertionResult WaitForLanding(double seconds = 5) {
        // The machine reaches NEXT_STEP after the last reel has landed. The default limit leaves
        // ample time for the longest turn that Build sets, 1.1 seconds.
        return WaitUntil([] { return Machine().IsState(SlotStates::NEXT_STEP); }, seconds);
    }

    /// What a player sees: the icons that stand on the window's cells, whatever the reels' lists say.
    ReelMatrix Seen() {
        // Cells start at -1, which is what remains where no icon stands.
        ReelMatrix seen = ReelMatrix().Create(Balance->Reels, -1);
        for (int i = 0; i < kReels; ++i) {
            for (const auto& icon : Reel(i).Object().FindAllInChildren<IReelIcon>()) {
                for (int row = 0; row < kRows; ++row) {
                    const Vec3 offset = icon->Object().Position() - Group->GetIconDefaultPosition(i, row);
                    // Compares x and y only, so an icon moved forward in z still counts for its
                    // cell. One that stands between two cells is skipped and leaves a -1.
                    if (glm::length(Vec2(offset)) > 0.01f) continue;
                    // exchange returns what the cell held before, so a second icon on the same
                    // cell yields an id other than -1 and fails.
                    EXPECT_EQ(std::exchange(seen.At(i, row), icon->IconId()), -1) << "two icons on one cell";
                }
            }
        }
        return seen;
    }

    static std::vector<int> Ids(const ReelIcons& icons) {
        std::vector<int> ids;
        for (const auto& icon : icons) ids.push_back(icon->IconId());
        return ids;
    }

    size_t IconsOnReels() {
        // Counts inactive icons as well, so icons that were hidden but not given back to the pool
        // show up in the total.
        return Group->Object().FindAllInChildren<IReelIcon>(Engine::Search::IncludeInactive).size();
    }

    std::shared_ptr<BaseSlotBalance> Balance = std::make_shared<BaseSlotBalance>();
    Ref<SlotReelGroup> Group;
    Ref<StackIconFactory> Factory;
};

class EveryRig : public Reels, public testing::WithParamInterface<Rig> {};

TEST_P(EveryRig, LandsOnTheComputedWindowWheneverThePlayerStopsIt) {
    Build(GetParam());
    // Empty entries let the reels stop by themselves; the numbers are the frames that pass between
    // the result and the quick stop, from none at all to 85. One fixture runs all ten spins, so
    // each starts from what the last one left.
    const std::optional<int> stopFrames[] = {std::nullopt, 0, 1, 6, 20, 50, 62, 70, 85, std::nullopt};
    bool isOther = false;
    for (const std::optional<int> stopFrame : stopFrames) {
        SCOPED_TRACE(stopFrame.value_or(-1));
        // The flag flips first, so the spins land on kOtherWindow, kWindow, kOtherWindow and so
        // on, and no spin can pass with the icons of the one before.
        const ReelMatrix& window = (isOther = !isOther) ? kOtherWindow : kWindow;
        StartSpin();
        Group->SetCombination(window);
        if (stopFrame) {
            Step(*stopFrame);
            QuickStop();
        }
        ASSERT_TRUE(WaitForLanding());
        RunFor(0.3);

        EXPECT_EQ(Seen(), window);
        // Seen has checked the positions; this checks that the reels' own lists name the same
        // icons.
        window.ForEachCell(
            [&](SlotIconPosition cell, int id) { EXPECT_EQ(Group->GetIconAtIndex(cell)->IconId(), id); });
        // Three reels of 3 + 2 icons make 15, the same after each spin, so no spin may leave icons
        // behind.
        EXPECT_EQ(IconsOnReels(), size_t{kReels * (kRows + 2)});
    }
}

// The test name joins the three class names and has to be unique, so two rigs that differ in Reel
// alone would clash here. Empty starter and stopper names check that reels land without those
// phases.
INSTANTIATE_TEST_SUITE_P(Reels, EveryRig,
                         testing::Values(Rig{}, Rig{"SimpleMoveController"}, Rig{"BufferedMoveController"},
                                         Rig{"MultiLineRealReelMoveController", "", "ScatterBaseReelStopper"},
                                         Rig{.Starter = "SimpleReelStarter", .Stopper = "SimpleReelStopper"},
                                         Rig{.Starter = "", .Stopper = ""}),
                         [](const auto& info) {
                             return info.param.Controller + info.param.Starter + info.param.Stopper;
                         });

TEST_F(Reels, WaitForALateResultEvenAfterAQuickStop) {
    Build();
    StartSpin();
    QuickStop();
    // Three seconds outlast each reel's own turning time, so only the missing result keeps the
    // reels going. Until it arrives there is no icon to report for a cell.
    RunFor(3);
    EXPECT_EQ(Controller(0).State(), RotatorState::SPINNING);
    EXPECT_FALSE(Group->GetIconAtIndex(0, 0));

    Group->SetCombination(kWindow);
    Step();
    EXPECT_EQ(Controller(2).State(), RotatorState::STOPPING);
    ASSERT_TRUE(WaitForLanding());
    EXPECT_EQ(Seen(), kWindow);
}

TEST_F(Reels, QuickStopTakesHalfASecondUnlessAReelStandsAlready) {
    Build();
    // Ten seconds is more than WaitForLanding allows, so these reels land in time only through the
    // quick stop.
    Controller(1).RotateTime = Controller(2).RotateTime = 10;
    StartSpin();
    Group->SetCombination(kWindow);
    QuickStop();
    // Together with the next run this brackets the delay: still spinning after 0.45 seconds,
    // stopping after 0.55.
    RunFor(0.45);
    EXPECT_EQ(Controller(2).State(), RotatorState::SPINNING);
    RunFor(0.1);
    EXPECT_EQ(Controller(2).State(), RotatorState::STOPPING);
    ASSERT_TRUE(WaitForLanding());

    StartSpin();
    Group->SetCombination(kWindow);
    // Reel 0 kept its 0.7 seconds and stands first, while the others would turn for ten. From then
    // on a quick stop takes effect at the next step, without the half second.
    ASSERT_TRUE(WaitUntil([&] { return Group->IsAnyReelIdle(); }));
    EXPECT_TRUE(Machine().IsState(SlotStates::STOPPING));
    QuickStop();
    Step();
    EXPECT_EQ(Controller(2).State(), RotatorState::STOPPING);
}

TEST_F(Reels, ALockedReelKeepsItsIconsAndHoldsNothingUp) {
    Build();
    // Reels 1 and 2 are locked by the server, which is why the result below has -1 for them.
    Data().UserData->SetLockedReels({0, 1, 1});
    Controller(2).RotateEnabled = false;  // reel 1 is locked by the server alone, and turns
    const std::vector<int> kept = Ids(Reel(2).Icons);

    for (const bool isQuick : {false, true}) {
        StartSpin();
        Group->SetCombination({{3, 2, 1}, {-1, -1, -1}, {-1, -1, -1}});
        if (isQuick) QuickStop();
        ASSERT_TRUE(WaitForLanding());
        const ReelMatrix seen = Seen();
        EXPECT_THAT(seen[0], ElementsAre(3, 2, 1));
        EXPECT_THAT(seen[2], testing::ElementsAreArray(kept));
        // Reel 1 turns although its result is -1, so its cells must be filled with icons of some
        // kind rather than left empty.
        EXPECT_EQ(seen.CountIcons(-1), 0);
    }
}

TEST_F(Reels, TurningReelsLeaveNoHoleAndStopMakingIcons) {
    Build();
    StartSpin();
    // Counts icons in use plus objects lying in the pool, so one that moves between the two is
    // counted once.
    const auto made = [] {
        size_t count = Engine::FindObject("LocalObjectPool")->FindChild("ObjectHolder")->ChildCount();
        return count + Engine::FindAllInScene<IReelIcon>().size();
    };
    RunFor(0.3);
    // No result was set, so the reels go on turning for all 600 frames. An icon reaches 50 up and
    // down from its centre: the first must cover the window's top at 0 and the last its bottom at
    // -300, or a gap would show.
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        const ReelIcons& icons = Controller(0).Icons();
        ASSERT_GE(icons.front()->Object().LocalPosition().y + 50, 0);
        ASSERT_LE(icons.back()->Object().LocalPosition().y - 50, -300);
    }
    // At most 3 x 12 = 36 icons may exist, however long the reels turn, which holds only if they
    // are reused.
    EXPECT_LE(made(), size_t{kReels * kIconKinds});
}

TEST_F(Reels, FreeSpinsTurnTheirOwnStrips) {
    Build();
    // Set before the spin starts. Without a result the reel keeps turning, and after two seconds
    // its icons must all come from the strip of fives.
    Data().FreespinModel().IsFreespins = true;
    StartSpin();
    RunFor(2);
    EXPECT_THAT(Ids(Controller(1).Icons()), testing::Each(5));
}

TEST_F(Reels, LockIconsStandStillThroughARespinAndGoBackToThePool) {
    Build();
    Group->SetCombination(kWindow);
    // Returns false because nothing is locked yet; the call after landing returns true.
    EXPECT_FALSE(Group->UnlockIcons());
    // Marks three cells: row 2 of reel 0 and rows 0 and 1 of reel 1. Their ids are taken from the
    // same cells of the window passed along, so kWindow gives 1, 7 and 7.
    const ReelMatrix locks{{0, 0, 1}, {1, 1, 0}, {0, 0, 0}};
    Group->SetLockIcons(kOtherWindow, locks, true);

    StartSpin();
    Group->SetLockIcons(kWindow, locks, true);  // replaces the three above
    // Agrees with kWindow in the locked cells, so the landed window is the same with and without
    // the lock icons.
    const ReelMatrix next{{8, 8, 1}, {7, 7, 4}, {5, 5, 5}};
    Group->SetCombination(next);
    // Stops short of reel 0's 0.7 seconds, so the reels are still turning while the locks are
    // checked.
    RunFor(0.6);
    for (int i = 0; i < kReels; ++i) {
        for (const auto& icon : Controller(i).Icons()) EXPECT_TRUE(icon->Object().IsActive()) << "a hole in reel " << i;
    }
    EXPECT_EQ(Reel(0).LockedIcons().at(2)->IconId(), 1);
    // Row 2 has its centre at 2 x 100 + 50 = 250 below the top. The negative z tells the lock
    // icon's place from that of an ordinary icon in the cell.
    EXPECT_EQ(Reel(0).LockedIcons().at(2)->Object().LocalPosition(), Vec3(50, -250, -0.6f));

    ASSERT_TRUE(WaitForLanding());
    EXPECT_TRUE(Group->UnlockIcons());
    EXPECT_EQ(Seen(), next);
    // The total is back to 15, so the lock icons, including the three that were replaced, have
    // left the reels.
    EXPECT_EQ(IconsOnReels(), size_t{kReels * (kRows + 2)});
}

TEST_F(Reels, CellsCanBeEmptiedAndRefilledOnlyWithinTheWindow) {
    Build();
    StartSpin();
    Group->SetCombination(kWindow);
    ASSERT_TRUE(WaitForLanding());

    // A landed reel holds five icons, but row 3 lies outside the window and cannot be removed.
    EXPECT_FALSE(Group->RemoveIconAtIndex(0, kRows, true));
    const Ref<IReelIcon> blown = Group->RemoveIconAtIndex(0, 2, true);
    EXPECT_FALSE(blown->Object().IsActiveInScene());
    // The inner call runs first and takes the 3 out of row 0 still active; it then fills row 2,
    // which was emptied above. Reel 0 now reads -1, 2, 3.
    Group->SetIconAtIndex(0, Group->RemoveIconAtIndex(0, 0, false), 2, true);
    EXPECT_EQ(Seen(), (ReelMatrix{{-1, 2, 3}, {7, 7, 0}, {11, 10, 9}}));

    Log.ExpectError("No reels with id: 3");
    EXPECT_FALSE(Group->GetIconAtIndex(3, 0));
    Log.ExpectError("new icon is null");
    // A null icon is logged and changes nothing, so the 2 stays in row 1.
    Group->SetIconAtIndex(0, nullptr, 1, true);
    EXPECT_EQ(Group->GetIconId(0, 1), 2);

    StartSpin();  // with the hole
    Group->SetCombination(kOtherWindow);
    ASSERT_TRUE(WaitForLanding());
    EXPECT_EQ(Seen(), kOtherWindow);
}

TEST_F(Reels, MasksLeaveExactlyTheWindowOpenAlsoWhenItGrows) {
    Build();
    // Looks the icon up at each call, because ReInitReels and SetIconCount may change the list.
    // The point is 50 across, the middle of the reel, so y alone decides.
    const auto isHiddenAt = [&](float y) { return Engine::Mask::Hides(Reel(0).Icons[0]->Object(), {50, y}); };
    Group->ReInitReels();
    // Right after ReInitReels a reel has just its three visible icons; the two spare ones of a
    // landed reel are absent.
    EXPECT_EQ(IconsOnReels(), size_t{kReels * kRows});
    // Samples one unit to either side of the edges at 0 and -300, so a mask that is off by more
    // than one unit fails.
    EXPECT_THAT((std::array{isHiddenAt(1), isHiddenAt(-1), isHiddenAt(-299), isHiddenAt(-301)}),
                ElementsAre(true, false, false, true));

    Reel(0).SetIconCount(4);
    EXPECT_THAT((std::array{isHiddenAt(-399), isHiddenAt(-401)}), ElementsAre(false, true));
    EXPECT_TRUE(Reel(0).GetIconAtIndex(3));

    // The numbers work out as 10 + 50 = 60 across and 20 + 2 x 105 + 50 = 280 down: the first pair
    // shifts the whole column and the 5 is added to each cell. The height is 3 x 105 = 315,
    // without the shift of 20.
    Reel(1).EmptySpace = Engine::Rect::FromSize({10, 20}, {0, 5});
    EXPECT_EQ(Reel(1).GetIconDefaultPosition(2), Vec3(60, -280, 0));
    EXPECT_EQ(Reel(1).ReelHeight(), 315);
}

TEST_F(Reels, AReelInPerspectiveShiftsEachMaskByItsOwnOffset) {
    Build({.Reel = "Reel3D"});
    const auto reel = Group->Reels[0].As<Reel3D>();
    reel->UpperMaskShift = {0, 12};
    reel->DownMaskShift = {0, -20};
    // The shifts are set after Build, so the reel must be initialised again for the masks to
    // follow. The opening then runs from 12 down to -320 instead of from 0 to -300.
    reel->ReInit();

    const auto isHiddenAt = [&](float y) { return Engine::Mask::Hides(reel->Icons[0]->Object(), {50, y}); };
    EXPECT_THAT((std::array{isHiddenAt(13), isHiddenAt(11), isHiddenAt(-319), isHiddenAt(-321)}),
                ElementsAre(true, false, false, true));
}

TEST_F(Reels, ABufferedReelLeadsItsResultInAlongTheStrip) {
    Build({"BufferedMoveController"});
    // Each pair is a result and the full list after landing. IconBufferSize is 2, so two icons
    // follow from the strip, counting down: 8, 7, 6 leads to 5, 4. After 3, 2, 1, 0 the strip
    // wraps round to 11.
    const std::pair<std::vector<int>, std::vector<int>> columns[] = {
        {{8, 7, 6}, {8, 7, 6, 5, 4}}, {{3, 2, 1}, {3, 2, 1, 0, 11}}, {{4, 3, 2}, {4, 3, 2, 1, 0}}};
    for (const auto& [result, withLeadIn] : columns) {
        StartSpin();
        for (int i = 0; i < kReels; ++i) Controller(i).SetCombination(result);
        ASSERT_TRUE(WaitForLanding());
        EXPECT_EQ(Ids(Reel(0).Icons), withLeadIn);
    }
    StartSpin();
    // The last result had 4 on top, and the strip goes on from there, so the next icon to come in
    // above is 5.
    EXPECT_EQ(Controller(0).Icons().front()->IconId(), 5);
}

TEST_F(Reels, ABufferedReelCompletesAStackThatItsLeadInCutsOff) {
    Balance->ReelMap[0] = {11};
    Build({"BufferedMoveController"});
    const auto buffered = Reel(0).RotateController.As<BufferedMoveController>();
    buffered->StackList = {{.IconId = 9, .StackSize = 3}};
    buffered->IconBufferSize = 3;
    StartSpin();
    RunFor(1);
    // Swapped while the reel turns, so a 4 in the landed list must come from the new strip.
    // Neither strip nor the result contains a 9; that id stands in StackList.
    buffered->ReelMap = {4};
    Group->SetCombination(kWindow);
    ASSERT_TRUE(WaitForLanding());
    EXPECT_THAT(Ids(Reel(0).Icons), ElementsAre(3, 2, 1, 4, 9));
}

TEST_F(Reels, AMultiLineReelContinuesThePictureOnItsLeft) {
    // One picture of 300 x 300 is split into 3 x 3 icons with ids from 100, numbered down each
    // column and then on to the next. Part 104 is therefore column 1, row 1: the centre.
    const auto picture = Template<DividedMultiLineIcon>();
    picture->IconSprite = SceneObject::Create("Sprite", &picture->Object())->Add<Engine::SpriteRenderer>();
    picture->IconSprite->Size = {300, 300};
    picture->DividedSize = {3, 3};
    picture->DeltaSize = 1;
    picture->DeltaPosition = Vec3(0);
    picture->BaseId = 100;
    // All nine ids share one template; the id given to a copy decides which part it shows.
    for (int id = 100; id < 109; ++id) Factory->InitialIcons.push_back({id, picture});
    Factory->InitIcons();
    Build({"MultiLineRealReelMoveController"});

    const auto middle = Factory->GetIcon(104).As<DividedMultiLineIcon>();
    // The sprite moves one cell left and one up, so that the picture's centre lies on this icon,
    // and a third of it is clipped away on each axis before the visible part.
    EXPECT_EQ(middle->IconSprite->Object().LocalPosition(), Vec3(-100, 100, 0));
    EXPECT_LT(glm::distance(middle->IconSprite->Clip.Min, Vec2(1.0f / 3)), 1e-5f);
    EXPECT_EQ(middle->GetNeighborId({0, 1}), 105);
    Reel(0).SetIconAtIndex(middle, 0, true);

    // With 104 in the top row of reel 0, the next icon for reel 1 is the part to its right, 104 +
    // 3 = 107. That is the last column, so reel 2 gets an ordinary id below 12.
    const Ref<IReelIcon> right = Controller(1).GetNextRandomIcon();
    EXPECT_EQ(right->IconId(), 107);
    Reel(1).SetIconAtIndex(right, 0, true);
    EXPECT_LT(Controller(2).GetNextRandomIcon()->IconId(), kIconKinds);
}

TEST_F(Reels, TheServerTunesAllReelsAndThenEachOne) {
    // BaseConfig applies to all reels, then entry i of Reels to reel i. So reel 0 keeps a delay of
    // 1 while reel 2 ends with 0.5, which is accepted as text too.
    const auto config = Engine::FromJson<ReelsConfig>(Engine::Json::parse(R"({
        "BaseConfig": [{"Name": "BaseReelStarter", "Params": [{"Item1": "TimeDelay", "Item2": "soon"},
                                                              {"Item1": "DelayBeforeSpin", "Item2": 1},
                                                              {"Item1": "icondelta", "Item2": 99}]},
                       {"Name": "Nobody", "Params": [{"Item1": "TimeDelay", "Item2": 3}]}],
        "Reels": [[], [], [{"Name": "BaseReelStarter", "Params": [{"Item1": "DelayBeforeSpin", "Item2": "0.5"}]}]]})"));
    Balance->AdditionalConfig.ReelsConfig = config;
    Log.ExpectError("Cannot set TimeDelay value soon for BaseReelStarter");
    Build();

    const auto starter = [&](int i) { return Reel(i).Object().Find<BaseReelStarter>(); };
    EXPECT_EQ(starter(0)->DelayBeforeSpin, 1);
    EXPECT_EQ(starter(2)->DelayBeforeSpin, 0.5f);
    // "soon" is no number: the error is logged and the value stays 0.2. Field names must match in
    // case, so "icondelta" leaves IconDelta at 10.
    EXPECT_EQ(starter(0)->TimeDelay, 0.2f);
    EXPECT_EQ(starter(0)->IconDelta, 10);
}

TEST_F(Reels, AccelerationNeedsAnEntryThatSuitsTheReels) {
    Build();
    auto& model = Engine::Service<AccelerateModel>();
    const AccelerateData fast{.TweenDelay = 0.1f, .MaxSpeed = 80, .SpinSpeed = {1, 2, 3}, .StartDelay = {0.5f}};
    // A list may hold one value for all reels or one per reel. "Short" has two start delays for
    // three reels and does not fit.
    model.AccelerationData = {{"Special", fast}, {"Fast", fast}, {"Short", {.SpinSpeed = {1}, .StartDelay = {1, 2}}}};

    // Refused although its data equals that of "Fast". Split() is read after each lookup because
    // its value changes with them: 0 here and 2 after the unknown name.
    EXPECT_FALSE(model.IsAvailable("Special"));
    EXPECT_EQ(model.Split(), 0);
    EXPECT_FALSE(model.IsAvailable("Unknown"));
    EXPECT_EQ(model.Split(), 2);
    EXPECT_FALSE(model.IsAvailable("Short"));
    EXPECT_TRUE(model.IsAvailable("Fast"));

    model.SetNormalAcceleration("Fast");
    // Reel 2 takes the third spin speed, 3, while the single start delay of 0.5 serves it as well.
    EXPECT_EQ(Controller(2).RotateTime, 3);
    EXPECT_EQ(Reel(2).Object().Find<BaseReelStarter>()->DelayBeforeSpin, 0.5f);
    EXPECT_EQ(Reel(2).Object().Find<BaseReelStoper>()->TweenDelay, 0.1f);
    EXPECT_EQ(Reel(2).Object().Find<BaseReelRotator>()->MaxSpeed, 80);
}

TEST_F(Reels, AnAcceleratedSlotsQuickStopShortensThatSpinOnly) {
    Balance->SlotId = "Fast";
    Engine::Service<AccelerateModel>().AccelerationData["Fast"] = {
        .QuickSpinSpeed = 0.1f, .TweenDelay = 0.1f, .MaxSpeed = 80, .SpinSpeed = {2}, .StartDelay = {0}};
    Build();
    const auto slot = SceneObject::Create("Controller")->Add<AccelerateSlotController>();
    slot->PromoId = "Fast";
    SlotMain::Instance()->SlotController = slot;
    // The slot id, the acceleration data, the reels and the controller's PromoId all have to be in
    // place before this call.
    slot->InitSlot();

    StartSpin();
    Group->SetCombination(kWindow);
    QuickStop();
    ASSERT_TRUE(WaitForLanding(0.45));  // an ordinary quick stop has not even begun to land by then
    EXPECT_EQ(Seen(), kWindow);

    StartSpin();
    Group->SetCombination(kOtherWindow);
    // After two seconds reel 0 is still spinning, so its normal time of 2 is back in force and the
    // quick 0.1 applied to the first spin alone.
    RunFor(2);
    EXPECT_EQ(Controller(0).State(), RotatorState::SPINNING);
    ASSERT_TRUE(WaitForLanding(1));
}

using Icons = Reels;

TEST_F(Icons, FillerAvoidsTheExcludedIdsForAsLongAsAnyIsLeft) {
    Factory->InitialIcons.resize(3);
    Factory->InitIcons();
    Factory->NotRandomIds = {0, 2};
    Factory->FSNotRandomIds = {1};
    // Collects a hundred draws in a set, enough for each id that is still allowed to turn up.
    const auto drawn = [&] {
        std::set<int> ids;
        for (int i = 0; i < 100; ++i) ids.insert(Factory->GetRandomIconId());
        return ids;
    };
    EXPECT_THAT(drawn(), ElementsAre(1));
    Data().FreespinModel().IsFreespins = true;
    // In free spins FSNotRandomIds replaces the normal list instead of adding to it, so 0 and 2
    // come back. Once all three ids are excluded the list is ignored, as the last check shows,
    // because some icon has to be drawn.
    EXPECT_THAT(drawn(), ElementsAre(0, 2));
    Factory->FSNotRandomIds = {0, 1, 2};
    EXPECT_THAT(drawn(), ElementsAre(0, 1, 2));
}

TEST_F(Icons, WhatTheFactoryLacksIsLoggedAndStoodInFor) {
    // Icon 20 has a plain template and one tall object for the size {1, 3}; no other size is
    // registered.
    StackReelIconInfo stack{{20, Template<BaseReelIcon>()}, {{SceneObject::CreateDetached("Tall"), {1, 3}}}};
    Factory->InitialStackedIcons = {stack};
    Factory->InitIcons();
    EXPECT_EQ(Factory->AvaibleIds().back(), 20);
    EXPECT_THAT(Factory->GetStackIcon(20, {1, 3})->Name(), testing::StartsWith("Tall"));

    for (const char* error :
         {"No icon with id: 42", "No stackIcon with id: 1", "with SIZE: (1, 2)", "Missing stacked"}) {
        Log.ExpectError(error);
    }
    // An unknown plain icon is replaced by one that bears the requested id. An unknown stacked id
    // gives null, while a known id in an unregistered size still gives an object.
    EXPECT_EQ(Factory->GetIcon(42)->IconId(), 42);
    EXPECT_FALSE(Factory->GetStackIcon(1, {1, 3}));
    EXPECT_TRUE(Factory->GetStackIcon(20, {1, 2}));
}

TEST_F(Icons, OfOneKindShareASoundAndEachScatterHasItsOwn) {
    // The place in this list picks the sound: 20 comes first and plays SoundScatterOne, 21 second
    // and plays SoundScatterTwo.
    Balance->AdditionalConfig.SpecialIcons.ScatterIcons = {20, 21};
    const auto scatter = Template<IconScatter>();
    scatter->SoundScatterOne = "Reward";
    scatter->SoundScatterTwo = "Unlock";
    Factory->InitialIcons = {{20, scatter}, {21, scatter}};
    Factory->InitIcons();
    const ReelIcons icons{Factory->GetIcon(21), Factory->GetIcon(21), Factory->GetIcon(20)};
    const auto playing = [] {
        return std::array{Core::Sound().SfxIsPlaying("Reward"), Core::Sound().SfxIsPlaying("Unlock")};
    };

    EXPECT_EQ(icons[0]->Animate(AnimationTypes::Scatter, false), 0);
    EXPECT_THAT(playing(), ElementsAre(false, true));
    // Long enough for "Unlock" to end, so its silence afterwards shows that the second 21 did not
    // start it again while the first was still animated.
    RunFor(10);
    icons[1]->Animate(AnimationTypes::Scatter, false);
    icons[2]->Animate(AnimationTypes::Scatter, false);
    EXPECT_THAT(playing(), ElementsAre(true, false));

    // Stopping one 21 lets the next 21 sound again, and stopping the only 20 silences "Reward".
    icons[0]->StopAnimation(AnimationTypes::Scatter);
    icons[1]->Animate(AnimationTypes::Scatter, false);
    icons[2]->StopAnimation(AnimationTypes::Scatter);
    EXPECT_THAT(playing(), ElementsAre(false, true));
}

TEST_F(Icons, AFigureComesForwardUntilItsLastAnimationStops) {
    const auto object = Engine::Instantiate(Engine::Resources::FindTemplate("Slot/Icon"));
    const auto face =
        Engine::Instantiate(Engine::Resources::FindTemplate<Engine::Sorted>("Vivudar/Symbols/Wild"), object);
    const auto icon = object->Add<BaseReelIcon>();
    icon->Face = face;
    const auto isLit = [&] { return face->Object().FindChild("Fill")->IsActive(); };
    Step();

    icon->Land();
    EXPECT_EQ(icon->Animate(AnimationTypes::Payline, true), IconAnimator::MinTime);
    // Runs well past the landing, so it is the payline animation that keeps the figure lit and at
    // order 10.
    RunFor(3);
    EXPECT_TRUE(isLit());
    EXPECT_EQ(face->Order, 10);

    icon->StopAnimation(AnimationTypes::Payline);
    // The way back is given 0.2 seconds, after which the light is off and the order is 0 again.
    RunFor(0.2);
    EXPECT_FALSE(isLit());
    EXPECT_EQ(face->Order, 0);
}

TEST_F(Icons, ADividedIconShowsThePartThatItsIdNames) {
    const auto icon = SceneObject::Create("Tall")->Add<BaseDividedReelIcon>();
    icon->IconSprite = SceneObject::Create("Sprite", &icon->Object())->Add<Engine::SpriteRenderer>();
    icon->BaseId = 10;
    icon->IconHeight = 100;
    // Each entry is an id, the sprite's height and where its clip starts. From 12 to 10 the sprite
    // drops by 100, one IconHeight, and the clip starts 0.4 higher. Id 0, which lies below BaseId,
    // is placed like 13.
    const std::tuple<int, float, float> parts[] = {{12, 75, 0.2f}, {10, -25, 0.6f}, {13, 175, 0}, {0, 175, 0}};
    for (const auto& [id, y, clipFrom] : parts) {
        icon->SetIconId(id);
        EXPECT_EQ(icon->IconSprite->Object().LocalPosition().y, y) << id;
        EXPECT_NEAR(icon->IconSprite->Clip.Min.y, clipFrom, 1e-5) << id;
    }
}

TEST_F(Icons, ASpriteIconLooksItsPictureUpByItsId) {
    const auto icon = Template<IconWithSprite>();
    icon->Sprite = icon->Object().Add<Engine::SpriteRenderer>();
    const auto names = std::make_shared<GameDictionaryData>();
    names->Items = {{"7", "icons/gem"}, {"8", "icons/coin"}};
    icon->SpriteNames = {"names", names};
    // Sprite and SpriteNames must be set first, since the id is turned into the key "8" here. A
    // key that the dictionary lacks comes back as its own text, as 9 does below.
    icon->SetIconId(8);
    EXPECT_EQ(icon->Sprite->Sprite.Name(), "icons/coin");
    EXPECT_EQ(names->GetValue(9), "9");
}

TEST_F(Icons, ADynamicIconIndexesItsSchemesByDigit) {
    const auto icon = Template<BaseDynamicReelIcon>();
    // The prefixes are split into digits, one level for each: 123 is reached through 1, 2 and 3.
    // The 57 starts with 5, which is a scheme already, and is reported; the root thus has the
    // three entries 0, 1 and 5.
    icon->IconsScheme = {{0}, {5}, {123}, {57}};
    Log.ExpectError("The icon prefix 57");
    icon->SetIconId(1);

    const auto& root = icon->IconSchemeGraph().Next;
    EXPECT_EQ(root.size(), 3u);
    EXPECT_EQ(root.at(5).Scheme->Prefix, 5);
    EXPECT_EQ(root.at(1).Next.at(2).Next.at(3).Scheme->Prefix, 123);
}

}  // namespace
}  // namespace SlotsEngine
