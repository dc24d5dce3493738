#include <functional>
#include <optional>

#include <gtest/gtest-spi.h>

#include "core/events/AppEvents.h"
#include "core/scenes/SceneController.h"
#include "journeys/Bookkeeper.h"
#include "server/account/UserController.h"
#include "slots/engine/spin/FeatureRules.h"
#include "support/SlotFixture.h"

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

}  // namespace
}  // namespace Testing
