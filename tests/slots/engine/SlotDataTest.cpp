/*
 * Tests the data under a slot from its smallest parts upwards: how balance and user records are
 * read and sent, the table of spin states, the loader that fetches both records, and then the bet,
 * win and spin of the current slot. The OpenSlot fixture loads the records from the test server
 * and fills SlotMainData by hand, without a scene, so its tests announce scene changes and pauses
 * themselves. A win is set with SetWin() and credited by PayWin() or when the visit ends, and what
 * is credited is the part not yet paid.
 */
#include <chrono>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "core/events/AppEvents.h"
#include "core/popups/PopupManager.h"
#include "lobby/popups/DisconnectPopup.h"
#include "server/account/UserController.h"
#include "server/sync/ServerSyncService.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/data/BaseSlotDataLoader.h"
#include "slots/engine/spin/SpinController.h"
#include "slots/engine/states/SlotStateMachine.h"
#include "support/GameFixture.h"
#include "util/files/PlayerFiles.h"

namespace SlotsEngine {
namespace {

using Core::AppEvents;
using Core::Game;
using Core::Serializer::Deserialize;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kSlotId[] = "1_Vivudar";

TEST(SlotBalance, ReadsTheServersKeysAndSkipsMechanicsItDoesNotKnow) {
    // A number in Reels is the row count of one reel, so [1,2] becomes a mask of one zero and two
    // zeros. The free-spin counts come from the key FreespinCount, which differs from the field's
    // name by an s, and the 9 under FreespinsCount is ignored.
    const auto balance = Deserialize<BaseSlotBalance>(R"({"Reels":[1,2],"FreespinCount":[0,7],"FreespinsCount":[9],
        "AdditionalConfig":{"SpecialMechanics":["Wild_3x3","Unknown","BlowAxis","Wild_3x3"],"SpecialIcons":{"BlowAxis_Vert":null},
        "ReelsConfig":{"BaseConfig":[{"Name":"Starter","Params":[{"Item1":"Delay","Item2":0.5}]}]}}})");

    EXPECT_EQ(balance->ReelsMask(), (ReelMatrix{{0}, {0, 0}}));
    EXPECT_THAT(balance->FreespinsCount, ElementsAre(0, 7));
    const auto& mechanics = balance->AdditionalConfig.SpecialMechanics;
    // The unknown name is left out, and the repeated one is kept once, at its first place.
    EXPECT_EQ(std::vector(mechanics.begin(), mechanics.end()),
              (std::vector{SlotMechanicsEnum::Wild_3x3, SlotMechanicsEnum::BlowAxis}));
    EXPECT_EQ(balance->AdditionalConfig.ReelsConfig->BaseConfig.at(0).Params.at(0).second, 0.5);
}

TEST(SlotBalance, GivesEachReelItsRowsAndKeepsTheFirstAnswerOfAFlag) {
    const auto balance = Deserialize<BaseSlotBalance>(R"({"Reels":[3,4,5,4,3]})");
    EXPECT_EQ(balance->ReelsMask(), (ReelMatrix{{0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0}}));
    // Without a list of their own the free spins have no reels here, not a copy of the base mask.
    EXPECT_EQ(balance->ReelsMaskFreespins().ReelCount(), 0);

    SlotMechanicEnumerable mechanics;
    // Asking for a flag fixes its answer. Wild_3x3() is asked before the name is added, so it
    // still says no afterwards although the list holds the name. All names therefore have to be
    // added before the first question.
    EXPECT_FALSE(mechanics.Wild_3x3());
    mechanics.Add("Wild_3x3");
    mechanics.Add("Unknown");

    EXPECT_EQ(std::vector(mechanics.begin(), mechanics.end()), std::vector{SlotMechanicsEnum{5}});
    EXPECT_FALSE(mechanics.Wild_3x3());
    EXPECT_FALSE(mechanics.BlowAxis());
}

TEST(SlotStates, TheSpinButtonAndAStartOfSpinWorkOnlyWhereTheTableLetsThem) {
    using enum SlotStateName;
    std::map<SlotStateName, SlotStateName> spinButton;
    std::map<SlotStateName, SlotStateName> startSpin;
    // Lists and not maps, so that a state which names the trigger twice would show as well.
    std::vector<SlotStateName> spinStarted;
    std::vector<SlotStateName> repeatState;
    for (const SlotStateObject& state : SlotStateMachine::AVAIBLE_STATES) {
        for (const SlotTransition& transition : state.Transitions) {
            if (transition.Trigger == SlotStateTrigger::SPIN_BUTTON) spinButton[state.Name] = transition.StateName;
            if (transition.Trigger == SlotStateTrigger::START_SPIN) startSpin[state.Name] = transition.StateName;
            if (transition.Trigger == SlotStateTrigger::SPIN_STARTED) spinStarted.push_back(state.Name);
            if (transition.Trigger == SlotStateTrigger::REPEAT_STATE) repeatState.push_back(state.Name);
        }
    }

    // A press starts a spin at rest and moves a win show on to its next stage. A state missing
    // here, such as SPINNING, has no transition for it.
    EXPECT_EQ(spinButton, (std::map<SlotStateName, SlotStateName>{{IDLE, PRE_START},
                                                                  {ALL_LINES_ANIMATION, EMOTIONS},
                                                                  {EMOTIONS, ONE_LINE_ANIMATION},
                                                                  {ONE_LINE_ANIMATION, AFTER_WIN_ANIMATION},
                                                                  {LINES_REPRESENT_ANIMATION, FINAL_STEP}}));
    // Only a start from rest passes through PRE_START; the other two states go straight to
    // STARTING.
    EXPECT_EQ(startSpin, (std::map<SlotStateName, SlotStateName>{
                             {IDLE, PRE_START}, {LINES_REPRESENT_ANIMATION, STARTING}, {RESPIN, STARTING}}));
    EXPECT_THAT(spinStarted, ElementsAre(STARTING));
    EXPECT_THAT(repeatState, IsEmpty());
}

TEST(SlotStateModels, EverySetterNotifiesAndOnlyWhatIsStoredIsCompared) {
    int changes = 0;
    BonusUserData bonus;
    Core::ObservableObject::Create(bonus, Unowned([&] { ++changes; }));
    bonus.FillData(3, 2000);
    // One notice each for the multiplier 3, the bet 2000 and their product, the win of 6000.
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(bonus.WinMult(), 3);
    EXPECT_EQ(bonus.CurrentBet(), 2000);
    EXPECT_EQ(bonus.CurrentWin(), 6000);

    FreespinModel freespins;
    Core::ObservableObject::Create(freespins, Unowned([&] { ++changes; }));
    // Setting the value it already has still notifies, which takes the count from 3 to 4.
    freespins.SetFreespins(freespins.Freespins());
    EXPECT_EQ(changes, 4);

    FreespinModel running = freespins;
    // This flag is not part of the stored text, so two models that differ in nothing else are
    // equal.
    running.IsFreespins = true;
    EXPECT_EQ(running, freespins);
}

using SlotUserData = Testing::EngineFixture;

TEST_F(SlotUserData, IsReadCleanAndSendsItsChangesWithTheFreeSpinsAsText) {
    Log.AllowError("[JSON]");
    // The broken BgData text is logged and leaves a usable bonus object, where it could have
    // failed the whole record. LockIcons made of zeros alone reads as no locks.
    const auto data = Deserialize<BaseSlotUserData>(R"({"SlotId":"A","DefaultBetId":2,"Bets":[1],"LockIcons":[[0],[0]],
        "FsData":"{\"Freespins\":4,\"BetId\":1}","BgData":"{broken"})");
    // The value is the one that was read, so the record stays unmodified, unlike FreespinModel,
    // whose setter notifies even then.
    data->SetDefaultBetId(2);
    EXPECT_FALSE(data->SyncState.Modified);
    EXPECT_FALSE(data->LockIcons());

    data->Bets().Add(5);
    data->FsData().IsFreespins = true;
    data->FsData().SetFreespins(3);
    // The temporary model shares the record's bonus object, so filling it changes the record
    // itself.
    BonusGameModel(data).UserData->FillData(3, 2000);

    // The entries have fixed places: the first carries the ids, and an empty one stands for a
    // field that has not changed. BetId 1 was only read but goes back with the new count, since
    // FsData is sent whole, while IsFreespins is not written.
    EXPECT_THAT(
        data->GetSyncData(false),
        ElementsAre(
            R"("Id":null,"SlotId":"A")", "", "", "", R"("Bets":[1,5])", "", "", "",
            R"("FsData":"{\"Freespins\":3,\"CollectProgress\":0,\"CollectProgressBet\":0,\"CurrentWin\":0,\"BetId\":1}")",
            R"("BgData":"{\"WinMult\":3,\"CurrentWin\":6000,\"CurrentBet\":2000,\"IsOwed\":false}")"));
}

TEST_F(SlotUserData, TheServersCopyGoesIntoTheObjectsThatOthersHoldButNotIntoARunningSeries) {
    const auto copy = Deserialize<BaseSlotUserData>(R"({"FsData":"{\"Freespins\":9}","BgData":"{\"WinMult\":4}"})");
    const auto data = std::make_shared<BaseSlotUserData>();
    // The reference and the bonus model are taken before the update, to show that UpdateFields()
    // writes into these objects and does not replace them.
    FreespinModel& freespins = data->FsData();
    const BonusGameModel bonus(data);

    data->UpdateFields(*copy);
    EXPECT_EQ(freespins.Freespins(), 9);
    EXPECT_EQ(bonus.UserData->WinMult(), 4);
    // What the server sent is not a change that has to be sent back to it.
    EXPECT_THAT(data->GetChangedFields(), IsEmpty());

    // During a series the local state wins: the copy's 9 must not bring back a free spin already
    // played, and the 8 still waits to be sent.
    freespins.IsFreespins = true;
    freespins.SetFreespins(8);
    data->UpdateFields(*copy);
    EXPECT_TRUE(freespins.IsFreespins);
    EXPECT_EQ(freespins.Freespins(), 8);
    EXPECT_TRUE(data->SyncState.Modified);

    bonus.UserData->SetWinMult(5);
    EXPECT_THAT(data->GetChangedFields(), ElementsAre("FsData", "BgData"));
}

TEST_F(SlotUserData, TakesTheWindowAndLocksOfEachStepShown) {
    BaseSlotUserData data;
    data.SetLockIcons(ReelMatrix{{0, 0, 0}, {0, 0, 0}});
    EXPECT_FALSE(data.LockIcons());
    data.SetLockIcons(ReelMatrix{{0, 1, 0}, {0, 0, 0}});
    EXPECT_EQ(data.LockIcons(), (ReelMatrix{{0, 1, 0}, {0, 0, 0}}));

    // A result without steps counts as finished and has no current step.
    EXPECT_TRUE(BaseSpinResult().IsLastStep());
    EXPECT_EQ(BaseSpinResult().GetCurrentStep(), nullptr);
    BaseSpinResult spin({{.Reels = {{1, 2}}, .LockedIcons = ReelMatrix{{1, 0}}},
                         {.Reels = {{1, 3}}, .LockedIcons = ReelMatrix{{0, 0}}}},
                        {});

    // GetNextStep() also writes the step's window and locks into the user data. The locks of the
    // second step are all zero, so taking it clears those of the first.
    EXPECT_EQ(spin.GetNextStep(data), &spin.Steps[0]);
    EXPECT_EQ(data.LockIcons(), (ReelMatrix{{1, 0}}));
    EXPECT_FALSE(spin.IsLastStep());
    EXPECT_EQ(spin.GetNextStep(data), &spin.Steps[1]);
    EXPECT_FALSE(data.LockIcons());

    // Past the end the answer is null however often it is asked for. The counter stops at 2, the
    // number of steps, and the user data keeps the last window.
    EXPECT_EQ(spin.GetNextStep(data), nullptr);
    EXPECT_EQ(spin.GetNextStep(data), nullptr);
    EXPECT_EQ(spin.CurrentStep, 2);
    EXPECT_EQ(data.Reels, (ReelMatrix{{1, 3}}));
}

using SlotLoading = Testing::LobbyFixture;

TEST_F(SlotLoading, AMissionHasItsOwnUserDataOnTheSameMachine) {
    BaseSlotDataLoader loader(kSlotId);
    int successes = 0;
    // A success with both records adds 1 and one that comes too early adds 100, so a sum of 1
    // means a single call with everything in place.
    loader.OnSuccess.Add(Unowned([&] { successes += loader.SlotBalance && loader.SlotUserData ? 1 : 100; }));

    loader.Load(true);
    RunFor(1);

    ASSERT_EQ(successes, 1);
    EXPECT_EQ(loader.SlotBalance->SlotId, kSlotId);
    // The mission's progress has a record of its own under a longer id, while the balance is that
    // of the plain machine.
    EXPECT_EQ(loader.SlotUserData->SlotId, "1_Vivudar_Mission");
    EXPECT_TRUE(loader.SlotUserData->SyncState.EnableSync);
}

TEST_F(SlotLoading, SucceedsOnceAfterTheLaterAnswerAndTakesATimeOutForADisconnect) {
    // The clock cannot wait for a held answer. It must not race ahead of the server either, or a request times out
    // before its answer comes: so it goes at about the real pace until the answer that is not held is in.
    const auto stepAtRealPaceUntil = [this](const std::function<bool()>& condition) {
        // At most 600 frames of 10 milliseconds, about six seconds, so an answer that never comes
        // fails the test and does not hang it.
        for (int frame = 0; frame < 600 && !condition(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return condition();
    };
    Runtime().SetWaitsForWork(false);
    Server.On("api/user-slot-data", 1).HoldAnswer();
    BaseSlotDataLoader loader(kSlotId);
    int successes = 0;
    loader.OnSuccess.Add(Unowned([&] { ++successes; }));

    loader.Load(false);
    ASSERT_TRUE(stepAtRealPaceUntil([&] { return loader.SlotBalance != nullptr; }));
    // The balance alone must not count as success, however long the user data takes.
    RunFor(1);
    EXPECT_EQ(successes, 0);
    Server.Release();
    Runtime().SetWaitsForWork(true);
    ASSERT_TRUE(WaitUntil([&] { return successes > 0; }));
    // A second call of the listener would show within this time.
    RunFor(1);
    EXPECT_EQ(successes, 1);

    Runtime().SetWaitsForWork(false);
    // This answer never comes. The user data arrives alone, and the time-out of the other request
    // has to bring the disconnect notice.
    Server.On("api/slots", 1).Hang();
    BaseSlotDataLoader late(kSlotId);
    late.Load(false);
    EXPECT_TRUE(stepAtRealPaceUntil([&] { return late.SlotUserData != nullptr; }));
    EXPECT_TRUE(WaitUntil([] { return Core::PopupManager::HasPopup<View::DisconnectPopup>(); }, 25));
}

TEST_F(SlotLoading, AFailedOrEmptyAnswerStopsTheGameAndNeverSucceeds) {
    Log.AllowError("[SERVER]");
    // A 200 that carries no record is as much a failure as a 500.
    for (const int status : {500, 200}) {
        Server.On("api/slots", 1).Answer(status);
        BaseSlotDataLoader loader(kSlotId);
        loader.OnSuccess.Add([] { ADD_FAILURE() << "it succeeded"; });

        loader.Load(false);
        RunFor(1);

        EXPECT_TRUE(Game().IsStopLoad()) << status;
        Relogin();
    }
}

TEST_F(SlotLoading, TheStateMachineLeadsASpinWithARespinToAHoldItNeverLeaves) {
    using enum SlotStateName;
    using On = SlotStateTrigger;
    // A press leads a new machine to FINAL_STEP, which in the table happens only from
    // LINES_REPRESENT_ANIMATION, so the road begins at the end of a spin. After the first win show
    // RESPIN leads back to STARTING without passing PRE_START. The last entry presses the button
    // in HOLD and has to stay there.
    const std::pair<On, SlotStateName> road[] = {
        {On::SPIN_BUTTON, FINAL_STEP},
        {On::ALL_ACTIONS_PROCESSED, IDLE},
        {On::SPIN_BUTTON, PRE_START},
        {On::DO_START_SPIN, STARTING},
        {On::SPIN_STARTED, SPINNING},
        {On::STOP_SPIN, STOPPING},
        {On::SPIN_STOPPED, NEXT_STEP},
        {On::START_NEXT_STEP, PRE_WIN_ANIMATION},
        {On::PRE_WIN_ANIMATED, ALL_LINES_ANIMATION},
        {On::SPIN_BUTTON, EMOTIONS},
        {On::SPIN_BUTTON, ONE_LINE_ANIMATION},
        {On::SPIN_BUTTON, AFTER_WIN_ANIMATION},
        {On::RESPIN, RESPIN},
        {On::START_SPIN, STARTING},
        {On::SPIN_STARTED, SPINNING},
        {On::STOP_SPIN, STOPPING},
        {On::SPIN_STOPPED, NEXT_STEP},
        {On::ALL_STEPS_PROCESSED, LINES_REPRESENT_ANIMATION},
        {On::SPIN_BUTTON, FINAL_STEP},
        {On::HOLD, HOLD},
        {On::SPIN_BUTTON, HOLD},
    };
    SlotStateMachine machine;
    for (const auto& [trigger, state] : road) {
        machine.Fire(trigger);
        Step();
        ASSERT_EQ(machine.State().ToString(), Engine::EnumName(state));
    }
}

/// The current-slot data as the slot's assembly leaves it, without a scene.
class OpenSlot : public Testing::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        Open();
    }

    void Open() {
        BaseSlotDataLoader loader(kSlotId);
        loader.Load(false);
        ASSERT_TRUE(WaitUntil([&] { return loader.SlotBalance && loader.SlotUserData; }));
        unconfirmedOnOpening = loader.UnconfirmedUserData;

        // The user record and the bets come before SetBetId(), which keeps the id within both. The
        // records outlive the local loader because the slot shares them.
        slot = SlotMainData::Instance();
        slot->SlotModel = loader.SlotBalance;
        slot->UserData = loader.SlotUserData;
        slot->Bets = {1000, 2000, 4000, 8000};
        slot->SetBetId(0);
        slot->InitSlot();
        userId_ = *Game().User->Id;
        // Read at the end, so that Gained() counts from the latest Open().
        startCoins_ = Game().User->Coins();
    }

    /// The values that `event` brings from now on.
    const std::vector<int64_t>& Hear(AppEvents event) {
        // The listener captures only a raw pointer, so the life of the list rests on the shared
        // pointer handed to Bind().
        const auto heard = std::make_shared<std::vector<int64_t>>();
        Core::Events().AddListener(event, Bind(heard, [list = heard.get()](int64_t value) { list->push_back(value); }));
        return *heard;
    }

    // Announces a scene without loading it. The half second lets payments and saves set off by the
    // change reach the server before a test reads its records.
    void ChangeSceneTo(const char* name) {
        Core::Events().Broadcast(AppEvents::SceneChanged, name);
        RunFor(0.5);
    }

    int64_t Gained() const { return Game().User->Coins() - startCoins_; }
    // Shows a payment only once the server has stored it, while Gained() looks at the coins in the
    // game.
    int64_t GainedOnServer() const { return Server.Stored(userId_)["Coins"].get<int64_t>() - startCoins_; }
    // The free-spin data is text inside the record, so dump() escapes its quotes. The tests
    // therefore search for a value between its colon and comma, such as :12, and leave out the
    // quoted name.
    std::string StoredFreespins() const {
        return Server.Stored(userId_, LocalServer::Kind::Slot, kSlotId).value("FsData", LocalServer::Json()).dump();
    }

    // Tests false once the slot's data has been let go, which is how the tests see that a visit is
    // over.
    Ref<SlotMainData> slot;
    /// The record of an earlier visit whose change the server has not confirmed, which the slot carries over.
    std::shared_ptr<BaseSlotUserData> unconfirmedOnOpening;

private:
    std::string userId_;
    int64_t startCoins_ = 0;
};

TEST_F(OpenSlot, TheBetStaysWithinTheAllowedRangeAndTheBetsOnOffer) {
    const auto& bets = Hear(AppEvents::BetChanged);
    // With ids 1 to 2 allowed, 9 becomes 2 (4000) and 0 becomes 1 (2000). The later limits of -5
    // and 50 lie outside the four bets, so the list itself bounds the id: 9 becomes 3 (8000) and
    // -3 becomes 0 (1000).
    slot->UserData->SetMinBetId(1);
    slot->UserData->SetMaxBetId(2);
    slot->SetBetId(9);
    slot->SetBetId(0);
    slot->UserData->SetMinBetId(-5);
    slot->UserData->SetMaxBetId(50);
    slot->SetBetId(9);
    slot->SetBetId(-3);
    // A bet that is not on offer is still taken and announced, but its id is then -1.
    slot->SetBet(1);

    EXPECT_THAT(bets, ElementsAre(4000, 2000, 8000, 1000, 1));
    EXPECT_EQ(slot->BetId(), -1);
}

TEST_F(OpenSlot, EachPaymentCreditsOnlyWhatIsUnpaid) {
    const auto& wins = Hear(AppEvents::WinChanged);
    const auto& payments = Hear(AppEvents::TotalWin);

    // The first payment credits 300 and the second finds nothing left, which it reports as 0.
    // Setting 300 again is no change and is not announced. Of the 500 that follow, 300 are already
    // paid, so 200 are credited.
    slot->SetWin(300);
    slot->PayWin();
    slot->PayWin();
    slot->SetWin(300);
    slot->SetWin(500);
    slot->PayWin();
    // Going back to 0 also resets what counts as paid. Otherwise the 40 that follow would lie
    // below the 500 already paid and bring nothing.
    slot->SetWin(0);
    slot->SetWin(40);
    slot->PayWin();

    EXPECT_THAT(wins, ElementsAre(300, 500, 0, 40));
    EXPECT_THAT(payments, ElementsAre(300, 0, 200, 40));
    EXPECT_EQ(Gained(), 540);
}

TEST_F(OpenSlot, LeavingPaysTheShownWinButTheTripToTheBonusGameDoesNot) {
    slot->SetWin(700);
    slot->FreespinModel().SetCollectProgress(12);
    // None of these ends the visit: the loading screen, the bonus game and the slot's own scene.
    for (const char* scene : {"MainPreloader", "BG_1_Vivudar", "Slot_1_Vivudar"}) ChangeSceneTo(scene);
    ASSERT_TRUE(slot);
    EXPECT_EQ(Gained(), 0);

    ChangeSceneTo("Lobby");

    EXPECT_FALSE(slot);
    EXPECT_EQ(GainedOnServer(), 700);
    EXPECT_THAT(StoredFreespins(), testing::HasSubstr(":12,"));
}

TEST_F(OpenSlot, LeavingLetsGoOfTheUserDataOnlyOnceTheServerHasIt) {
    const auto isWatched = [](const std::shared_ptr<BaseSlotUserData>& record) {
        bool watched = true;
        Game().SyncService->Sync(record, Unowned([&watched](bool) { watched = false; }));
        return watched;  // a model that is not watched hears false at once
    };
    const std::shared_ptr<BaseSlotUserData> unstored = slot->UserData;
    // The save on leaving fails, so the record stays unconfirmed although the slot is gone. The
    // next visit has to find that same object again. When its own save succeeds, its record is no
    // longer watched.
    Server.On("api/user-slot-data/put", 1).Answer(500);
    slot->FreespinModel().SetCollectProgress(12);
    ChangeSceneTo("Lobby");
    ASSERT_FALSE(slot);

    Open();
    EXPECT_EQ(unconfirmedOnOpening, unstored);
    const std::shared_ptr<BaseSlotUserData> stored = slot->UserData;
    ChangeSceneTo("Lobby");
    EXPECT_FALSE(isWatched(stored));
}

TEST_F(OpenSlot, AShownWinSurvivesAPauseAndClosingTheGameAndIsPaidOnce) {
    slot->SetWin(700);
    Runtime().SetPaused(true);
    Runtime().SetPaused(false);
    // Whatever the pause has already paid must not be paid again here: the sum is 700 either way.
    slot->PayWin();
    EXPECT_EQ(Gained(), 700);

    RunFor(0.5);
    Game().User->SpendCoins(100);
    // Of these 900, 700 are already paid. Closing the game adds the other 200, so with the 100
    // spent the gain is 700 - 100 + 200 = 800.
    slot->SetWin(900);
    RestartGame();
    EXPECT_EQ(Gained(), 800);
}

TEST_F(OpenSlot, AShownWinSurvivesARelogin) {
    slot->SetWin(700);
    Relogin();
    EXPECT_EQ(Gained(), 700);
}

TEST_F(OpenSlot, TheWinOfASeriesWaitsForItsEnd) {
    slot->SetWin(700);
    slot->FreespinModel().IsFreespins = true;
    // Outside a series a shown win outlives a pause as coins; inside one it must not be credited
    // yet.
    Runtime().SetPaused(true);
    Runtime().SetPaused(false);

    // As after a bonus game inside the series.
    slot->FreespinModel().IsFreespins = false;
    // With the flag down, the win kept in the free-spin data still holds back the payment on
    // leaving. The 700 are stored there and do not become coins.
    slot->FreespinModel().SetCurrentWin(700);
    ChangeSceneTo("Lobby");

    EXPECT_EQ(Gained(), 0);
    EXPECT_THAT(StoredFreespins(), testing::HasSubstr(":700,"));
}

TEST_F(OpenSlot, ASpinUsesTheLocksOfItsModeAndSavesItsStream) {
    slot->UserData->SetLockedReelsFS({0, 0, 0, 0, 1});
    slot->UserData->SetIsCurrentRespin(true);
    slot->FreespinModel().IsFreespins = true;
    bool done = false;

    SpinController(kSlotId).DoSpin(Unowned([&] { done = true; }));

    // No frame has run since the call, so DoSpin() reports its success before it returns.
    EXPECT_TRUE(done);
    // The locked fifth reel comes out as three empty icons. Only the free-spin locks were set, so
    // this shows that they are the ones used in this mode.
    EXPECT_EQ(slot->SpinResult.Steps.at(0).Reels.CountIcons(kEmptyIcon), 3);
    EXPECT_EQ(Core::PlayerFiles::ReadFromFile<SeedArray>("rd_1_Vivudar")->count(-1000), 1);
}

TEST_F(OpenSlot, ForcedWindowsCountOnlyIfTheyParseAndFit) {
    Log.AllowError("[JSON]");
    const std::string window = "[[1,1,1],[2,2,2],[3,3,3],[4,4,4],[5,5,5]]";
    // One bad window spoils the whole text: if the second breaks off, or has one reel where five
    // are needed, the good first one is not used either.
    const std::pair<std::string, bool> cases[] = {
        {window + ";" + window, true}, {window + ";[[1,1", false}, {window + ";[[1,1,1]]", false}};
    SpinController spin(kSlotId);
    for (const auto& [text, isForced] : cases) {
        slot->SetCheatReels(text);
        spin.DoSpin({});
        EXPECT_EQ(slot->SpinResult.Steps.at(0).Reels == *Deserialize<ReelMatrix>(window), isForced) << text;
    }
}

TEST_F(OpenSlot, ASpinThatFailsKeepsTheOldResultAndReportsAScriptError) {
    Log.ExpectError("[SLOTS] Error in DoSpin(): ReelMap has no icons for reel 2");
    // The balance is copied before a reel is emptied, because the original is shared. The reel
    // index counts from 0, as in the expected message.
    const auto broken = std::make_shared<BaseSlotBalance>(*slot->SlotModel);
    broken->ReelMap[2].clear();
    slot->SlotModel = broken;
    bool heardBeforeTheReport = false;

    // The failure callback comes first and the report that stops the game after it, so the caller
    // hears of the failure while the game still runs.
    SpinController(kSlotId).DoSpin([] { ADD_FAILURE() << "it succeeded"; },
                                   Unowned([&] { heardBeforeTheReport = !Game().IsStopLoad(); }));

    EXPECT_TRUE(heardBeforeTheReport);
    EXPECT_TRUE(Game().IsStopLoad());
    // Nothing was spun before, so the old result that is kept has no steps.
    EXPECT_EQ(slot->SpinResult.NumSteps(), 0);
}

}  // namespace
}  // namespace SlotsEngine
