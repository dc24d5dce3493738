#include <functional>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "core/scenes/SceneController.h"
#include "engine/device/Http.h"
#include "server/account/UserController.h"
#include "server/payments/PriceHelper.h"
#include "slots/engine/spin/FeatureRules.h"
#include "support/Bookkeeper.h"
#include "support/SlotFixture.h"
#include "util/files/PlayerFiles.h"

namespace Testing {
namespace {

/// A slot with the books following every frame.
class Books : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        books_.emplace(Server, diary_);
        AfterEachFrame = [this] { books_->Follow(); };
    }

    void TearDown() override {
        AfterEachFrame = nullptr;
        SlotFixture::TearDown();
    }

    Diary diary_;
    std::optional<Bookkeeper> books_;
};

/// The books beside a Service station spin that wins the wheel, which the game then pays from its draws without its
/// scene: a relogin ends the slot as the icons celebrate, the spin is left before it ends, or the run is killed before
/// the scene opens, and the machine's next visit pays the wheel owed on the record. The books must find the very coins
/// that the game pays, in the frame in which it pays them.
class BooksOfAWonWheel : public Books {
protected:
    void SpinTheWheel() {
        OpenSlot("2_Service");
        ASSERT_TRUE(WaitForRest());
        ForceReels({Rows({{1, 4, 2, 5, 101}, {101, 5, 3, 6, 4}, {3, 6, 101, 4, 2}})});
        TapSpin();
    }

    bool IsOwedOnRecord() const {
        const Json record = Server.Stored(UserId(), TestServer::Kind::Slot, "2_Service");
        const Json bonus = Json::parse(record.value("BgData", "{}"), nullptr, false);
        return bonus.is_object() && bonus.value("IsOwed", false);
    }
};

TEST_F(BooksOfAWonWheel, HoldTheCoinsThatItsDrawsPayWithoutItsScene) {
    struct Way {
        const char* Name;
        std::function<void()> EndAndReturn;
    };
    const Way ways[] = {
        {"a relogin as the icons celebrate",
         [&] {
             ASSERT_TRUE(WaitUntil([&] { return books_->IsBonusGameWaiting(); }));
             Relogin();
             OpenSlot("2_Service");
         }},
        {"a spin left before its end",
         [&] {
             Tap("ToMap");
             RunToLobby();
             OpenSlot("2_Service");
         }},
        {"a kill before the scene",
         [&] {
             ASSERT_TRUE(WaitUntil([&] { return books_->IsBonusGameWaiting() && IsOwedOnRecord(); }));
             StopEngine();
             StartEngine();
             RunToLobby();
             OpenSlot("2_Service");
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        SpinTheWheel();
        const int booked = diary_.Times("owed bonus paid");
        way.EndAndReturn();
        EXPECT_EQ(diary_.Times("owed bonus paid"), booked + 1);
        EXPECT_EQ(books_->Coins(), Coins());
        EXPECT_FALSE(IsOwedOnRecord());
        if (Core::SceneController::IsOnSlotScene()) LeaveSlot();
    }
}

/// The books beside the meteor machine, whose free spins come from four portals on the last reel and from a full meter.
/// Outside a series a full meter's spins take the place of those that the spin won itself; in a series they add to the
/// spins left. The books must count the spins that the machine's rules give, and still see a series cut short.
class BooksOfMeteorSpins : public Books {
protected:
    static constexpr char kMeteor[] = "5_Meteor";
    static constexpr int kPointsShort = 5;  // of a full meter: the bomb clears a row of five

    void SetUp() override {
        Books::SetUp();
        Server.ReadData(fmt::format("slots/{}.json", kMeteor)).at("FreespinCount").get_to(awards_);
    }

    // A bomb clears the top row, over four portals on the last reel or not. What refills it wins nothing.
    const ReelMatrix kRowBlast = Rows({{1, 5, 111, 6, 3}, {2, 6, 3, 7, 4}, {3, 7, 4, 8, 1}, {4, 8, 1, 5, 2}});
    const ReelMatrix kRowBlastOverPortals =
        Rows({{1, 5, 111, 6, 200}, {2, 6, 3, 7, 200}, {3, 7, 4, 8, 200}, {4, 8, 1, 5, 200}});

    /// The meter a row short of full, and a series of that many spins waiting, from the next login on.
    void Preset(int spinsLeft) {
        Json freespins = {{"CollectProgress", SlotsEngine::kCollectMeterPoints - kPointsShort}};
        if (spinsLeft > 0) freespins["Freespins"] = spinsLeft;
        PresetFreespins(kMeteor, freespins);
        Relogin();
        OpenSlot(kMeteor);
    }

    /// The spin that blasts lands, paid or as the waiting series' first; every later one loses.
    void Blast(bool withPortals, bool isPaid) {
        ForceReels({withPortals ? kRowBlastOverPortals : kRowBlast, LosingWindow(4)});
        if (isPaid) TapSpin();
        ASSERT_TRUE(WaitForState(SlotStates::PRE_WIN_ANIMATION));
        ForceReels({LosingWindow(4)});
    }

    int MeterAward() const { return awards_.at(0); }
    int PortalsAward() const { return awards_.at(1); }

    std::vector<int> awards_;
};

TEST_F(BooksOfMeteorSpins, CountTheSpinsThatAFullMeterGives) {
    struct Case {
        const char* Name;
        int SpinsLeft;  // of a series, before the spin that fills the meter
        bool WithPortals;
        int SpinsAwarded;  // by that spin
    };
    const Case cases[] = {
        {"a full meter alone", 0, false, MeterAward()},
        {"a full meter in place of the portals' spins", 0, true, MeterAward()},
        {"a full meter in a series, beside the portals' spins", 1, true, MeterAward() + PortalsAward()},
    };
    for (const Case& spin : cases) {
        SCOPED_TRACE(spin.Name);
        Preset(spin.SpinsLeft);
        const int freeSpins = diary_.Times("free spin");
        const int spins = TimesEntered(SlotStates::PRE_START);
        Blast(spin.WithPortals, spin.SpinsLeft == 0);
        ASSERT_TRUE(WaitForRest());
        const int played = spin.SpinsLeft + spin.SpinsAwarded;
        EXPECT_EQ(diary_.Times("free spin") - freeSpins, played);
        EXPECT_EQ(TimesEntered(SlotStates::PRE_START) - spins, played + (spin.SpinsLeft == 0 ? 1 : 0));
        EXPECT_EQ(books_->Coins(), Coins());
        LeaveSlot();
    }
}

TEST_F(BooksOfMeteorSpins, SeeASeriesThatTheGameCutsShort) {
    Preset(0);
    Blast(true, true);
    ASSERT_TRUE(WaitUntil([] { return Data().FreespinModel().IsFreespins; }));
    SlotsEngine::FreespinModel& series = Data().FreespinModel();
    series.SetFreespins(series.Freespins() - 2);
    EXPECT_NONFATAL_FAILURE({ EXPECT_TRUE(WaitForRest()); }, "a series has ended early");
}

/// The books beside purchases of one price whose reports the server answers in another order than they were made, and
/// beside a game that loses one. The books must hold every purchase that the game grants, whichever of them it is,
/// and name one whose coins never reached the stored wallet.
class BooksOfPurchases : public LobbyFixture {
protected:
    static constexpr char kReport[] = "api/payment";

    void SetUp() override {
        LobbyFixture::SetUp();
        Log.AllowError("Can not verify purchase on server");
        books_.emplace(Server, diary_);
        AfterEachFrame = [this] { books_->Follow(); };
    }

    void TearDown() override {
        AfterEachFrame = nullptr;
        LobbyFixture::TearDown();
    }

    /// The transaction that it reported.
    std::string Buy() {
        Core::PriceHelper::ProcessPayment(Core::PriceHelper::FindById(kPackId));
        RunFor(0.5);
        Tap("StoreSheet/Window/Accept");
        Step(5);
        return Server.Requests(kReport).back().Data.at("TransactionId");
    }

    /// What the books say of the purchases at the end.
    std::vector<std::string> Complaints() const {
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            books_->ExpectPurchasesGranted();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < failures.size(); ++i) messages.emplace_back(failures.GetTestPartResult(i).message());
        return messages;
    }

    static constexpr int kPackId = 0x101;
    Diary diary_;
    std::optional<Bookkeeper> books_;
};

TEST_F(BooksOfPurchases, HoldThoseOfOnePriceGrantedInAnotherOrderThanPaidAndAcrossARestart) {
    Server.On(kReport, 1).LoseAnswer();
    Buy();  // pending, until the next start reports it again
    Buy();  // granted first
    RestartGame();
    Step(5);

    EXPECT_EQ(diary_.Times("purchase"), 2);
    EXPECT_EQ(books_->Coins(), Core::Game().User->Coins());
    EXPECT_THAT(Complaints(), testing::IsEmpty());
}

TEST_F(BooksOfPurchases, NameAPaidPurchaseThatTheGameLost) {
    struct Loss {
        const char* Name;
        std::function<std::string()> Lose;  // the transaction lost
    };
    const Loss losses[] = {
        {"its file gone before the server heard of it",
         [&] {
             Server.On(kReport).Answer(500);
             const std::string lost = Buy();
             Core::PlayerFiles::RemoveFiles("pay_" + lost);
             Server.Heal();
             RestartGame();
             return lost;
         }},
        {"its grant gone with an update that never arrived, and its file with it",
         [&] {
             Server.On("api/user-main/put").Refuse();
             const std::string lost = Buy();
             Core::PlayerFiles::RemoveFiles("pay_" + lost);
             StopEngine();
             Server.Heal();
             StartEngine();
             RunToLobby();
             return lost;
         }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.Name);
        const std::string lost = loss.Lose();
        Buy();  // one of the same price that is granted
        Step(5);
        const std::vector<std::string> complaints = Complaints();
        ASSERT_EQ(complaints.size(), 1u);
        EXPECT_THAT(complaints.front(), testing::HasSubstr("never granted"));
        EXPECT_THAT(complaints.front(), testing::HasSubstr(lost));
        // The next loss is told apart from this one by its transaction.
        Core::Game().User->ChangeId(Server.NewAccount());
        RunToLobby();
    }
}

// The wheel credits its win as its scene starts, and clears the record; on a slow network a relogin may come before
// the record's answer. Then the win reaches the server with the cleared record, or the record stays owed and the next
// visit pays it: never the record cleared without the win.
TEST_F(BooksOfAWonWheel, HoldTheWinOfAWheelWhoseLoginEndsBeforeItsClearedRecordIsAnswered) {
    Engine::Http& http = Engine::Service<Engine::Http>();
    SpinTheWheel();
    ASSERT_TRUE(WaitUntil([&] { return books_->IsBonusGameWaiting() && IsOwedOnRecord(); }));
    http.SetHoldsAnswers(true);
    ASSERT_TRUE(WaitUntil([] { return Core::SceneController::CurrentSceneName() == "BG_2_Service"; }));
    RunFor(0.5);
    const int64_t coins = Coins();
    Core::Game().Relogin();
    http.SetHoldsAnswers(false);
    RunToLobby();
    const int64_t stored = Server.Stored(UserId()).at("Coins");
    if (IsOwedOnRecord()) {
        OpenSlot("2_Service");
        EXPECT_EQ(diary_.Times("owed bonus paid"), 1);
    } else {
        EXPECT_EQ(stored, coins) << "the cleared record came without the wallet that holds the win";
    }
    EXPECT_EQ(books_->Coins(), Coins());
}

/// The books beside a rewarded video whose login ends as it plays, by a relogin or an account change: watched to its
/// end, it pays the account that it was shown to, whose last wallet sent must hold the reward, whichever login the
/// books are keeping by then.
class BooksOfAVideo : public Books {};

TEST_F(BooksOfAVideo, ExpectItsRewardSentForTheAccountThatWatchedItThoughItsLoginEndsAsItPlays) {
    const std::string other = Server.NewAccount();
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"a relogin", [] { Core::Game().Relogin(); }},
        {"an account change", [&] { Core::Game().User->ChangeId(other); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        Tap("Bonus");
        ASSERT_TRUE(WaitForScene("BonusRoom"));
        RunFor(1.5);
        Tap("AdsRow(Clone)/Action");
        ASSERT_TRUE(WaitUntil([&] { return books_->IsVideoPlaying(); }));
        const int paid = diary_.Times("video paid to an ended login");
        end();
        ASSERT_TRUE(WaitUntil([&] { return !books_->IsVideoPlaying(); }, 10));
        RunToLobby();
        EXPECT_EQ(diary_.Times("video paid to an ended login"), paid + 1);
        EXPECT_EQ(books_->Coins(), Coins());
    }
}

}  // namespace
}  // namespace Testing
