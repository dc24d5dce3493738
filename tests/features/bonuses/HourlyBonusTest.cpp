#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/objects/World.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "features/bonuses/BonusItemController.h"
#include "features/bonuses/BonusRoomController.h"
#include "features/bonuses/HourlyBonusFirst.h"
#include "features/bonuses/LightArrayComponent.h"
#include "features/framework/FeaturesCollection.h"
#include "features/offers/BaseOfferManager.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotMainData.h"
#include "support/SlotFixture.h"

namespace Features {
namespace {

using Core::Game;
using Engine::FindInScene;
using SlotsEngine::SlotStates;

constexpr char kHourly[] = "HourlyBonus_First";
constexpr int kLocked = -1;  // what a locked reel shows
constexpr int kCooldown = 3599;

/// The player at the prize machine, reached by taps from the lobby through the bonus room.
class PrizeMachine : public Testing::LobbyFixture {
protected:
    static BaseOfferManager& Offer() { return *Game().BonusItems->Collection().at(kHourly); }
    static BaseOfferUserData& Record() { return *Offer().UserData(); }
    static Ref<HourlyBonusFirst> Machine() { return FindInScene<HourlyBonusFirst>(); }
    static Ref<BonusItemController> Panel() { return FindInScene<BonusItemController>(); }
    static Ref<LightArrayComponent> Bulbs() { return FindInScene<LightArrayComponent>(); }
    static int Now() { return FeaturesCollection::CurrentTimestamp(); }

    void Open() {
        if (!FindInScene<BonusRoomController>()) {
            Tap("Bonus");
            ASSERT_TRUE(WaitUntil([] { return bool(FindInScene<BonusRoomController>()); }, 10));
            RunFor(1);
        }
        Tap("HourlyRow(Clone)/Action");
        ASSERT_TRUE(WaitUntil([] { return Machine() && Panel() && Panel()->BonusItemManager(); }, 10));
        RunFor(0.5);
    }

    void Leave() {
        Tap("ToMap");
        ASSERT_TRUE(WaitUntil([] { return !Machine() && bool(Engine::FindObject("Lobby")); }, 10));
        RunFor(0.5);
    }

    bool IsLit() {
        return WaitUntil([] { return !Bulbs()->IsAnimating() && Bulbs()->IsLightingUp(); }, 4);
    }
    bool CanSpin() { return bool(CanTap("MainButton/Spin")); }

    /// Spins onto `middle` and waits until the machine rests, the bulbs' fade included.
    void Spin(std::initializer_list<int> middle, bool waitForFade = true) {
        Force(middle);
        Tap("MainButton/Spin");
        ASSERT_TRUE(
            WaitUntil([] { return !SlotsEngine::SlotMain::Instance()->StateMachine->IsState(SlotStates::IDLE); }));
        if (!waitForFade) return;
        ASSERT_TRUE(
            WaitUntil([] { return SlotsEngine::SlotMain::Instance()->StateMachine->IsState(SlotStates::IDLE); }, 20));
        RunFor(0.5);
    }

    /// The next window: `middle` between rows of the smallest prize, which do not pay.
    static void Force(std::initializer_list<int> middle) {
        SlotsEngine::ReelMatrix window;
        for (const int icon : middle) {
            const int edge = icon == kLocked ? kLocked : 120;
            const std::vector<int> column = {edge, icon, edge};
            window.AddReel(column);
        }
        Testing::SlotFixture::ForceReels({window});
    }
};

TEST_F(PrizeMachine, PaysItsMiddleRowOnceAndCoolsDownEvenWhenLeftDuringTheFade) {
    Open();
    ASSERT_TRUE(IsLit());
    EXPECT_TRUE(CanSpin());
    EXPECT_FALSE(CanTap("Unlock/Buy"));
    Screenshot("prize-machine-lit");
    const int64_t coins = Game().User->Coins();
    const int64_t gems = Game().User->Gems();

    Spin({150, 1110, 42, kLocked, kLocked}, false);
    ASSERT_TRUE(WaitUntil([] { return Bulbs()->IsAnimating() && !Bulbs()->IsLightingUp(); }, 10));
    EXPECT_EQ(Game().User->Coins(), coins + 300'000);
    EXPECT_EQ(Game().User->Gems(), gems);
    EXPECT_GE(Record().CooldownTime(), Now() + kCooldown - 1);
    Screenshot("prize-machine-winning");

    Leave();
    Open();
    RunFor(3);
    EXPECT_FALSE(CanSpin());
    EXPECT_TRUE(CanTap("Unlock/Buy"));
    EXPECT_THAT(Panel()->Timer->Content(), testing::StartsWith("59:"));
    EXPECT_EQ(Panel()->UnlockTxt->Content(), "10");
    EXPECT_EQ(Game().User->Coins(), coins + 300'000);
    Screenshot("prize-machine-cooling-down");

    RestartEngine();
    RunToLobby();
    Open();
    RunFor(3);
    EXPECT_FALSE(CanSpin());
    EXPECT_EQ(Game().User->Coins(), coins + 300'000);
    EXPECT_EQ(Server.Stored(*Game().User->Id)["Coins"], coins + 300'000);
}

TEST_F(PrizeMachine, SellsAnUnlockForGemsAtAPriceThatGrowsToItsMaximum) {
    Open();
    ASSERT_TRUE(IsLit());
    const int64_t gems = Game().User->Gems();
    int64_t paid = 0;
    for (const int64_t price : {10, 15, 20, 20}) {
        Spin({120, 120, 120, kLocked, kLocked});
        ASSERT_FALSE(CanSpin()) << price;
        EXPECT_EQ(Panel()->UnlockTxt->Content(), std::to_string(price));
        Tap("Unlock/Buy");
        paid += price;
        EXPECT_EQ(Game().User->Gems(), gems - paid);
        EXPECT_TRUE(IsLit()) << price;
        EXPECT_TRUE(CanSpin()) << price;
    }
    Screenshot("prize-machine-unlocked");
}

TEST_F(PrizeMachine, IsUnlockedForFreeOnceItsCooldownHasRunOutWhileOpen) {
    Open();
    ASSERT_TRUE(IsLit());
    Spin({120, 120, 120, kLocked, kLocked});
    const int64_t gems = Game().User->Gems();
    Engine::Clock::Skip(kCooldown);
    RunFor(1.1);
    ASSERT_TRUE(CanTap("Unlock/Buy"));  // the end of a cooldown raises nothing, so the button is still up
    Tap("Unlock/Buy");
    EXPECT_EQ(Game().User->Gems(), gems);
    EXPECT_EQ(Record().UnlockPrice(), 10);
    EXPECT_TRUE(IsLit());
    EXPECT_TRUE(CanSpin());
}

TEST_F(PrizeMachine, GivesAnotherFreeSpinForARespinAndNeverSpinsByItself) {
    Open();
    ASSERT_TRUE(IsLit());
    const int64_t coins = Game().User->Coins();
    Spin({31, 120, 180, kLocked, kLocked});
    EXPECT_TRUE(CanSpin());
    EXPECT_EQ(Game().User->Coins(), coins + 100'000);
    EXPECT_LE(Record().CooldownTime(), Now());

    Force({120, 120, 120, kLocked, kLocked});
    Hold("MainButton/Spin", 3);
    RunFor(10);
    EXPECT_EQ(Game().User->Coins(), coins + 160'000);
    EXPECT_FALSE(CanSpin());
    EXPECT_GE(Record().CooldownTime(), Now() + kCooldown - 12);
}

TEST_F(PrizeMachine, PaysGemsTimesItsMultipliersAddedUpAndShowsNoCoins) {
    Game().User->SetCurrentMission(10);  // opens the fourth reel
    Open();
    ASSERT_TRUE(IsLit());
    Spin({120, 120, 120, 120, kLocked});
    const int64_t coins = Game().User->Coins();
    const int64_t gems = Game().User->Gems();
    Tap("Unlock/Buy");
    ASSERT_TRUE(IsLit());
    Spin({25, 210, 42, 43, kLocked});
    EXPECT_EQ(Game().User->Gems(), gems - 10 + 75);
    EXPECT_EQ(Game().User->Coins(), coins);
    EXPECT_EQ(Machine()->CoinsWin->Content(), "");
    EXPECT_EQ(Machine()->GemsWin->Content(), "75");
}

TEST_F(PrizeMachine, AnnouncesTheEndOfItsCooldownWithABanner) {
    Open();
    ASSERT_TRUE(IsLit());
    Spin({120, 120, 120, kLocked, kLocked});
    Leave();
    Engine::Clock::Skip(kCooldown);
    EXPECT_TRUE(WaitUntil([] { return bool(Engine::FindObject("NotificationBanner")); }, 5));
    Screenshot("prize-machine-banner");
}

}  // namespace
}  // namespace Features
