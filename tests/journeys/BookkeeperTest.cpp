#include <functional>
#include <optional>

#include "core/events/AppEvents.h"
#include "core/scenes/SceneController.h"
#include "engine/device/Http.h"
#include "journeys/Bookkeeper.h"
#include "server/account/UserController.h"
#include "support/SlotFixture.h"

namespace Testing {
namespace {

/// The books beside a Service station spin that wins the wheel, which the game then pays from its draws without its
/// scene: a relogin ends the slot as the icons celebrate, the spin is left before it ends, or the run is killed before
/// the scene opens, and the machine's next visit pays the wheel owed on the record. The books must find the very coins
/// that the game pays, in the frame in which it pays them.
class BooksOfAWonWheel : public SlotFixture {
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

    Diary diary_;
    std::optional<Bookkeeper> books_;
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
class BooksOfAVideo : public SlotFixture {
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
