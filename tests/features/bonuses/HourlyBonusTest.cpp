/*
 * Plays the hourly prize machine from the lobby through the bonus room and checks its prizes, its
 * cooldown, the unlock for gems, its lights and its locked reels. Most tests open the machine,
 * wait for the bulbs to light, force the icons of the next spin and compare the balance and the
 * offer's record. The cooldown lives in that record, so it outlasts the scene and a restart. Some
 * tests drive the offer's strategy directly, tick by tick, to see its events without the scene.
 */
#include <gmock/gmock.h>

#include "core/sound/SoundManager.h"
#include "engine/base/Clock.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/objects/World.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "features/bonuses/BonusItem.h"
#include "features/bonuses/BonusItemController.h"
#include "features/bonuses/BonusRoomController.h"
#include "features/bonuses/HourlyBonusFirst.h"
#include "features/bonuses/LightArrayComponent.h"
#include "features/framework/FeaturesCollection.h"
#include "features/offers/BaseOfferManager.h"
#include "lobby/effects/ShaderOverlayConfigComponent.h"
#include "server/account/UserController.h"
#include "slots/engine/SlotMainData.h"
#include "slots/view/icons/IconFactory.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/sound/SlotSounds.h"
#include "support/SlotFixture.h"

namespace Features {
namespace {

using Core::Game;
using Engine::FindInScene;
using SlotsEngine::SlotStates;
using Json = Testing::TestServer::Json;

constexpr char kHourly[] = "HourlyBonus_First";
// Force puts it in all three places of a locked reel's column, not just the middle one.
constexpr int kLocked = -1;  // what a locked reel shows
// One second short of an hour, so a fresh cooldown is shown as 59:59.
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

    /// Through the bonus room, by the row of `promoId`.
    void Open(const std::string& promoId = kHourly) {
        // From the lobby the room is entered first; when the player is already in it, that step is
        // left out.
        if (!FindInScene<BonusRoomController>()) {
            Tap("Bonus");
            ASSERT_TRUE(WaitUntil([] { return bool(FindInScene<BonusRoomController>()); }, 10));
            RunFor(1);
        }
        for (const Ref<BonusItem>& row : FindInScene<BonusRoomController>()->BonusItems()) {
            if (row->PromoId == promoId) Tap(row->Button);
        }
        ASSERT_TRUE(WaitForScene(promoId, 10));
        // Only the shipped machine is waited for by its panel, since some of the added ones are
        // made without it. The panel must have its manager before its texts and button mean
        // anything.
        if (promoId == kHourly) ASSERT_TRUE(WaitUntil([] { return Panel() && Panel()->BonusItemManager(); }, 10));
        RunFor(0.5);
    }

    /// More prize machines on the shipped one's numbers, each in the fixture scene of its promo id, and each above the
    /// shipped machine in the room.
    void AddMachines(std::initializer_list<std::string> promoIds) {
        // The shipped slot file is read once and copied for each id with just SlotId changed, so
        // the added machines have the same icons and prizes.
        const Json slot = Server.ReadData("slots/HourlyBonus_First.json");
        for (const std::string& promoId : promoIds) {
            Server.EditData("slots/" + promoId + ".json", [&](Json& data) {
                data = slot;
                data["SlotId"] = promoId;
            });
            Server.EditData("bets.json", [&](Json& bets) { bets[promoId] = bets[kHourly]; });
            Server.EditData("offers.json", [&](Json& offers) {
                // Copied into a value before push_back, which may move the array's elements and
                // would leave an iterator or reference dangling.
                Json offer = *std::ranges::find(offers, Json(kHourly), [](const Json& o) { return o["PromoId"]; });
                offer["PromoId"] = promoId;
                offer["Priority"] = 5;
                offers.push_back(offer);
            });
        }
        RestartGame();
        RunToLobby();
    }

    void Leave() {
        Tap("ToMap");
        // Waits for both the machine to be gone and the lobby to be there, so Machine() cannot
        // find the old one afterwards.
        ASSERT_TRUE(WaitUntil([] { return !Machine() && bool(Engine::FindObject("Lobby")); }, 10));
        RunFor(0.5);
    }

    // Both a wait and a check: it gives the bulbs up to 4 seconds to finish lighting up and is
    // false if they stay dark or are still moving.
    bool IsLit() {
        return WaitUntil([] { return !Bulbs()->IsAnimating() && Bulbs()->IsLightingUp(); }, 4);
    }
    bool CanSpin() { return bool(CanTap("MainButton/Spin")); }

    /// Spins onto `middle` and waits until the machine rests, the bulbs' fade included.
    void Spin(std::initializer_list<int> middle, bool waitForFade = true) {
        // The window has to be set before the tap, as the spin that follows uses it.
        Force(middle);
        Tap("MainButton/Spin");
        // The machine must first be seen to leave IDLE. Without this the wait for IDLE below would
        // succeed at once, before the reels had turned.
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
    LookAtEachShape("prize-machine-lit", 0.2);
    const int64_t coins = Game().User->Coins();
    const int64_t gems = Game().User->Gems();

    // The prizes are 50,000 and 100,000 coins and 42 doubles their sum: 300,000.
    Spin({150, 1110, 42, kLocked, kLocked}, false);
    // Animating but not lighting up means the bulbs are fading. The coins and the cooldown must
    // already be recorded at this point, before the player leaves.
    ASSERT_TRUE(WaitUntil([] { return Bulbs()->IsAnimating() && !Bulbs()->IsLightingUp(); }, 10));
    EXPECT_EQ(Game().User->Coins(), coins + 300'000);
    EXPECT_EQ(Game().User->Gems(), gems);
    EXPECT_GE(Record().CooldownTime(), Now() + kCooldown - 1);
    LookAtEachShape("prize-machine-winning", 0.2);

    Leave();
    Open();
    RunFor(3);
    EXPECT_FALSE(CanSpin());
    EXPECT_TRUE(CanTap("Unlock/Buy"));
    // Only the minutes are compared, because a few seconds have passed since the cooldown began.
    EXPECT_THAT(Panel()->Timer->Content(), testing::StartsWith("59:"));
    EXPECT_EQ(Panel()->UnlockTxt->Content(), "10");
    EXPECT_EQ(Game().User->Coins(), coins + 300'000);
    LookAtEachShape("prize-machine-cooling-down", 0.2);

    // After a restart of the engine the cooldown must still hold and the prize must not be paid
    // again, in the game or in the stored account.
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
    EXPECT_FALSE(Core::Sound().SfxIsPlaying("Unlock")) << "a machine that opens playable was not unlocked";
    const int64_t gems = Game().User->Gems();
    int64_t paid = 0;
    // The price rises by 5 with each unlock and stops at 20, so the gems spent add up to 10, 25,
    // 45 and 65.
    for (const int64_t price : {10, 15, 20, 20}) {
        // Pays coins only, so the gem count changes by nothing but the price.
        Spin({120, 120, 120, kLocked, kLocked});
        ASSERT_FALSE(CanSpin()) << price;
        EXPECT_EQ(Panel()->UnlockTxt->Content(), std::to_string(price));
        Tap("Unlock/Buy");
        EXPECT_TRUE(Core::Sound().SfxIsPlaying("Unlock")) << price;
        paid += price;
        EXPECT_EQ(Game().User->Gems(), gems - paid);
        EXPECT_TRUE(IsLit()) << price;
        EXPECT_TRUE(CanSpin()) << price;
    }
    LookAtEachShape("prize-machine-unlocked", 0.2);
}

TEST_F(PrizeMachine, IsUnlockedForFreeOnceItsCooldownHasRunOutWhileOpen) {
    Open();
    ASSERT_TRUE(IsLit());
    Spin({120, 120, 120, kLocked, kLocked});
    const int64_t gems = Game().User->Gems();
    // Jumps the clock over the whole cooldown while the scene stays open; the short run after it
    // lets the machine's own ticks catch up.
    Engine::Clock::Skip(kCooldown);
    RunFor(1.1);
    ASSERT_TRUE(CanTap("Unlock/Buy"));  // the end of a cooldown raises nothing, so the button is still up
    Tap("Unlock/Buy");
    EXPECT_EQ(Game().User->Gems(), gems);
    // The free unlock does not count as a purchase, so the next price has not grown to 15.
    EXPECT_EQ(Record().UnlockPrice(), 10);
    EXPECT_TRUE(IsLit());
    EXPECT_TRUE(CanSpin());
}

TEST_F(PrizeMachine, GivesAnotherFreeSpinForARespinAndNeverSpinsByItself) {
    Open();
    ASSERT_TRUE(IsLit());
    const int64_t coins = Game().User->Coins();
    // 31 grants the respin and pays nothing itself; 120 and 180 bring 20,000 and 80,000 coins.
    Spin({31, 120, 180, kLocked, kLocked});
    LookAtEachShape("prize-machine-respin", 0.2);
    EXPECT_TRUE(CanSpin());
    EXPECT_EQ(Game().User->Coins(), coins + 100'000);
    // A time not later than now means that no cooldown was started by the respin.
    EXPECT_LE(Record().CooldownTime(), Now());

    Force({120, 120, 120, kLocked, kLocked});
    // Held for 3 seconds and then left for 10, the button must give one spin only: three prizes of
    // 20,000 on top of the 100,000 make 160,000.
    Hold("MainButton/Spin", 3);
    RunFor(10);
    EXPECT_EQ(Game().User->Coins(), coins + 160'000);
    EXPECT_FALSE(CanSpin());
    // The cooldown began at some moment within the hold and the wait, hence the 12 seconds of
    // slack.
    EXPECT_GE(Record().CooldownTime(), Now() + kCooldown - 12);
}

TEST_F(PrizeMachine, PaysGemsTimesItsMultipliersAddedUpAndShowsNoCoins) {
    Game().User->SetCurrentMission(10);  // opens the fourth reel
    Open();
    ASSERT_TRUE(IsLit());
    // A coin win comes first, so the empty CoinsWin at the end shows that the earlier sum does not
    // linger beside a gem win.
    Spin({120, 120, 120, 120, kLocked});
    const int64_t coins = Game().User->Coins();
    const int64_t gems = Game().User->Gems();
    Tap("Unlock/Buy");
    ASSERT_TRUE(IsLit());
    Spin({25, 210, 42, 43, kLocked});
    // The unlock costs 10. The spin pays 5 and 10 gems times 2 plus 3, so 15 times 5 is 75;
    // multiplying the factors together would have given 90.
    EXPECT_EQ(Game().User->Gems(), gems - 10 + 75);
    EXPECT_EQ(Game().User->Coins(), coins);
    EXPECT_EQ(Machine()->CoinsWin->Content(), "");
    EXPECT_EQ(Machine()->GemsWin->Content(), "75");
}

TEST_F(PrizeMachine, AnnouncesTheEndOfItsCooldownWithABannerAndIsPlayableAgain) {
    Open();
    ASSERT_TRUE(IsLit());
    Spin({120, 120, 120, kLocked, kLocked});
    Leave();
    // The time passes in the lobby with the machine closed, so the banner cannot come from its
    // scene. Ten seconds before the end there must be none yet.
    RunFor(kCooldown - 10);
    EXPECT_FALSE(Engine::FindObject("NotificationBanner")) << "too soon";
    EXPECT_TRUE(WaitUntil([] { return bool(Engine::FindObject("NotificationBanner")); }, 15));
    LookAtEachShape("prize-machine-banner", 0.2);

    Open();
    EXPECT_TRUE(IsLit());
    EXPECT_TRUE(CanSpin());
    EXPECT_FALSE(CanTap("Unlock/Buy"));
}

// Leaving destroys the counter before it completes, which is what stops the sound otherwise; the machine stops it
// itself, and the machine's sounds are unloaded with its scene as well.
TEST_F(PrizeMachine, FallsSilentWhenLeftWhileItsCoinsCountUp) {
    using SlotsEngine::SlotSoundIds::BigWinCoinsCount;
    Open();
    ASSERT_TRUE(IsLit());
    // Does not wait for the machine to rest, because the counting sound plays only while the win
    // is being counted up.
    Spin({1110, 120, 120, kLocked, kLocked}, false);
    ASSERT_TRUE(WaitUntil([] { return Core::Sound().SfxIsPlaying(BigWinCoinsCount); }, 10));
    Leave();
    EXPECT_FALSE(Core::Sound().SfxIsPlaying(BigWinCoinsCount));
}

TEST_F(PrizeMachine, WithoutItsUnlockPanelOrTextIconsSaysSoAndLetsThePlayerLeave) {
    AddMachines({"HourlyBonus_NoPanel", "HourlyBonus_NoLabels"});
    // The expected errors are announced before the scenes that log them are opened.
    Log.ExpectError("BonusItemController not defined.");
    Log.ExpectError("the scene has no BonusItemController");
    Log.ExpectError("no icon with a text among its icons");
    Log.ExpectError("No icon with id");  // the reels show the plain icon in place of each prize
    for (const char* promoId : {"HourlyBonus_NoPanel", "HourlyBonus_NoLabels"}) {
        Open(promoId);
        RunFor(3);
        Leave();
    }
    // The shipped machine must still work after the two incomplete ones have been opened and left.
    Open();
    EXPECT_TRUE(IsLit());
}

TEST_F(PrizeMachine, CoolsDownWithAnUnlockPanelThatHasNeitherButtonNorPrice) {
    AddMachines({"HourlyBonus_NoButton"});
    // Record() reads the shipped machine's data, so this test looks up the record of its own
    // machine.
    const BaseOfferUserData& record = *Game().BonusItems->Collection().at("HourlyBonus_NoButton")->UserData();
    Open("HourlyBonus_NoButton");
    ASSERT_TRUE(IsLit());
    Spin({120, 120, 120, kLocked, kLocked});
    EXPECT_GE(record.CooldownTime(), Now() + kCooldown - 5);
    Leave();
    Open("HourlyBonus_NoButton");
    RunFor(3);
    EXPECT_FALSE(CanSpin());
    EXPECT_THAT(Panel()->Timer->Content(), testing::StartsWith("59:"));
}

TEST_F(PrizeMachine, CountsDownToItsEndAndIsPlayableOnlyTheTickAfterItShowsZero) {
    // No scene is opened here: the strategy is ticked by hand, one skipped second at a time, so
    // every update can be counted.
    IOfferStrategy& strategy = *Offer().OfferStrategy();
    std::vector<int> shown;
    int unlocks = 0;
    strategy.OnTimerUpdate.Add(Unowned([&](int seconds) { shown.push_back(seconds); }));
    strategy.OnBonusUnlocked.Add(Unowned([&] { ++unlocks; }));
    Record().SetCooldownTime(Now() + 3);
    strategy.Start();

    std::vector<bool> active;
    for (int tick = 0; tick < 4; ++tick) {
        Engine::Clock::Skip(1);
        strategy.UpdateTick();
        active.push_back(strategy.IsActive());
    }
    // Three seconds remain at the start, so the ticks report 2, 1 and 0. The fourth reports
    // nothing and makes the bonus active, and the end of the cooldown raises no OnBonusUnlocked.
    EXPECT_THAT(shown, testing::ElementsAre(2, 1, 0));
    EXPECT_THAT(active, testing::ElementsAre(false, false, false, true));
    EXPECT_EQ(unlocks, 0);
}

TEST_F(PrizeMachine, ShowsACooldownOfAtMostItsLengthInMinutesAndSeconds) {
    IOfferStrategy& strategy = *Offer().OfferStrategy();
    // Two hours is more than a cooldown can last, so the strategy must cut it down to 3599
    // seconds.
    Record().SetCooldownTime(Now() + 2 * 3600);
    strategy.Start();
    EXPECT_EQ(strategy.Cooldown(), kCooldown);
    Open();
    EXPECT_EQ(Panel()->Timer->Content(), "59:59");
    // SetTimer does not limit what it is given and has no hours: 65 seconds is 01:05, and 7200 is
    // 120:00.
    for (const auto& [seconds, text] : {std::pair{65, "01:05"}, {0, "00:00"}, {7200, "120:00"}}) {
        Panel()->SetTimer(seconds);
        EXPECT_EQ(Panel()->Timer->Content(), text) << seconds;
    }
}

TEST_F(PrizeMachine, UnlocksOnlyWithGemsEnoughForItsPrice) {
    IOfferStrategy& strategy = *Offer().OfferStrategy();
    int unlocks = 0;
    strategy.OnBonusUnlocked.Add(Unowned([&] { ++unlocks; }));
    strategy.StartTimer();
    // Nine gems are one short of the price of 10, so that click changes nothing. With ten the
    // unlock goes through and leaves 0, with one event for the two clicks.
    for (const int64_t gems : {9, 10}) {
        Game().User->SetGems(gems);
        strategy.ClickUnlock();
        RunFor(0.1);
    }
    EXPECT_EQ(Game().User->Gems(), 0);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(strategy.IsActive());
}

TEST_F(PrizeMachine, LightsEightBulbsARowInAboutTwoSecondsWithOneEvent) {
    Open();
    ASSERT_TRUE(IsLit());
    // The bulbs are put out first, and the handler is added after that has finished, so the event
    // of going dark is not counted.
    Bulbs()->SetActive(false);
    ASSERT_TRUE(WaitUntil([] { return !Bulbs()->IsAnimating(); }, 4));

    std::vector<bool> finished;
    Bulbs()->AnimationFinished.Add(Unowned([&](bool isLit) { finished.push_back(isLit); }));
    const double start = Engine::Clock::GameTime();
    Bulbs()->SetActive(true);
    EXPECT_TRUE(Core::Sound().SfxIsPlaying("BulbsLight"));
    ASSERT_TRUE(WaitUntil([] { return !Bulbs()->IsAnimating(); }, 4));
    EXPECT_THAT(Engine::Clock::GameTime() - start, testing::AllOf(testing::Ge(2.0), testing::Le(2.2)));
    // Half a second more, so that a second event arriving late would be caught in the list.
    RunFor(0.5);
    EXPECT_THAT(finished, testing::ElementsAre(true));
    for (const auto& light : Bulbs()->Object().FindAllInChildren<View::ShaderOverlayConfigComponent>()) {
        EXPECT_EQ(light->Intensity(), Bulbs()->Multiply);
    }
}

TEST_F(PrizeMachine, FillsTheLockBarOfItsLastReelToTheFullAtMost) {
    Open();
    // Written straight into the slot's data: 1.7 is past full, and the bar of the last reel must
    // stop at 1.0.
    SlotsEngine::SlotMainData::Instance()->LockReelProgress = {0, 0, 0, 0, 1.7};
    SlotsEngine::SlotMain::Instance()->ReelGroup->UpdateLockReels();
    // Inactive objects are included in both searches, so the lock and its bar are found even when
    // they are not being shown.
    EXPECT_EQ(Engine::FindObject("MoneyLock", Engine::Search::IncludeInactive)
                  ->FindInChildren<Engine::ProgressBar>(Engine::Search::IncludeInactive)
                  ->Value(),
              1.0f);
}

TEST_F(PrizeMachine, PrintsEachPrizeOnTheTemplateOfItsLongestPrefix) {
    Open();
    // Gives the name of the picture on the template that the factory picks for an icon id, which
    // tells the templates apart.
    const auto sprite = [](int icon) {
        const Ref<SlotsEngine::IReelIcon> made =
            SlotsEngine::SlotMain::Instance()->ReelGroup->Object().Find<SlotsEngine::IconFactory>()->GetIconTemplate(
                icon);
        return std::string(
            made->Object().FindChild("Face/Figure/Picture")->Find<Engine::SpriteRenderer>()->Sprite.Name());
    };
    EXPECT_EQ(sprite(1110), "shop/coins-4");  // "11" before "1"
    // 150 begins with "1" but not with "11", so it falls to the shorter prefix and gets another
    // picture than 1110.
    EXPECT_EQ(sprite(150), "shop/coins-2");
    EXPECT_EQ(sprite(43), "slot/multiplier");
}

}  // namespace
}  // namespace Features
