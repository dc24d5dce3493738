#include <functional>
#include <optional>

#include "core/events/AppEvents.h"
#include "core/scenes/SceneController.h"
#include "journeys/Bookkeeper.h"
#include "server/account/UserController.h"
#include "support/SlotFixture.h"

namespace Testing {
namespace {

/// The books beside a Service station spin that wins the wheel, where the game pays the wheel from its draws without
/// its scene: a relogin ends the slot as the icons celebrate, the spin is left before it ends, or the run is killed
/// before the scene opens. The books must find the very coins that the game pays, in the frame in which it pays them.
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
        std::function<void()> End;
        const char* Booked;
    };
    const Way ways[] = {
        {"a relogin as the icons celebrate",
         [&] {
             ASSERT_TRUE(WaitUntil([&] { return books_->IsBonusGameWaiting(); }));
             RunFor(0.5);  // the record's update has been answered
             // The game pays as the slot's data goes, and the next login opens the books anew from the server.
             Core::Events().AddListenerOnce(Core::AppEvents::SlotUnload,
                                            Unowned([&] { EXPECT_EQ(books_->Coins(), Coins()); }));
             Relogin();
         },
         "unplayed bonus paid"},
        {"a relogin while the record's update is on its way",
         [&] {
             ASSERT_TRUE(WaitUntil([&] { return books_->IsBonusGameWaiting(); }));
             Relogin();
             OpenSlot("2_Service");
         },
         "owed bonus paid"},
        {"a spin left before its end",
         [&] {
             Tap("ToMap");
             RunToLobby();
             OpenSlot("2_Service");
         },
         "owed bonus paid"},
        {"a kill before the scene",
         [&] {
             ASSERT_TRUE(WaitUntil([&] { return books_->IsBonusGameWaiting() && IsOwedOnRecord(); }));
             StopEngine();
             StartEngine();
             RunToLobby();
             OpenSlot("2_Service");
         },
         "owed bonus paid"},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.Name);
        SpinTheWheel();
        const int booked = diary_.Times(way.Booked);
        way.End();
        EXPECT_EQ(diary_.Times(way.Booked), booked + 1);
        EXPECT_EQ(books_->Coins(), Coins());
        EXPECT_FALSE(IsOwedOnRecord());
        if (Core::SceneController::IsOnSlotScene()) LeaveSlot();
    }
}

}  // namespace
}  // namespace Testing
