/*
 * Drives the bonus room as a player would, by taps, drags and simulated time, and checks its list
 * of offers, the rewarded video, a purchase and the opening animation. A test that needs other
 * offers edits the server's data and restarts the game before it enters the room from the lobby.
 * Rows are found by promo id and measured by local height, where the top row is 0 and lower ones
 * are negative. Coins are checked in the running game and, in some tests, also in the account that
 * the server stores.
 */
#include <gmock/gmock.h>

#include "core/events/AppEvents.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/SceneController.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Clock.h"
#include "engine/objects/World.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollArea.h"
#include "features/bonuses/AdsBonusItem.h"
#include "features/bonuses/BonusItemController.h"
#include "features/bonuses/BonusRoomController.h"
#include "features/bonuses/BonusRoomTopPanelController.h"
#include "features/bonuses/HourlyBonusFirst.h"
#include "features/framework/FeaturesCollection.h"
#include "features/offers/BaseBonusOfferPopup.h"
#include "features/offers/BaseOfferManager.h"
#include "features/offers/purchase/MultiItemOfferController.h"
#include "features/offers/purchase/OfferBuyItem.h"
#include "features/offers/strategies/AdsBonusStrategy.h"
#include "platform/IRewardedAds.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopRewardedAds.h"
#include "server/account/UserController.h"
#include "support/GameFixture.h"

namespace Features {
namespace {

using Core::Game;
using Engine::FindInScene;

using Json = Testing::TestServer::Json;
using testing::ElementsAre;
using testing::Pair;

constexpr char kHourly[] = "HourlyBonus_First";
constexpr char kAds[] = "AdsBonus";
constexpr char kWelcome[] = "WelcomeOffer";
constexpr char kPacks[] = "SupplyPacks";
constexpr char kSurvey[] = "Survey";
constexpr char kSocial[] = "SocialBonus";

class BonusRoom : public Testing::LobbyFixture {
protected:
    // Null while no room is in the scene; the tests wait on that both for the room to come and for
    // it to go.
    static Ref<BonusRoomController> Room() { return FindInScene<BonusRoomController>(); }
    // An unknown promo id throws from at() rather than giving a null offer.
    static BaseOfferManager& Offer(const std::string& promoId) { return *Game().BonusItems->Collection().at(promoId); }

    // Null when the list has no such row, so callers that go straight to its Button need an offer
    // that is in the room.
    Ref<BonusItem> Row(const std::string& promoId) const {
        for (const Ref<BonusItem>& row : Room()->BonusItems()) {
            if (row->PromoId == promoId) return row;
        }
        return nullptr;
    }

    // A failed ASSERT here leaves only this helper, not the test that called it. The last wait
    // outlasts the opening animation, whose slides are complete 1.2 seconds in.
    void EnterRoom() {
        Tap("Bonus");
        ASSERT_TRUE(WaitUntil([] { return bool(Room()); }, 10));
        RunFor(1.5);
    }

    // Read for the account logged in at the time of the call. The stored sum can lag behind the
    // game's, so the tests poll it with WaitUntil instead of comparing at once.
    int64_t StoredCoins() { return Server.Stored(*Game().User->Id)["Coins"]; }

    /// More offers with rows, after the shipped ones.
    void AddOffers(std::initializer_list<Json> offers) {
        Server.EditData("offers.json", [&](Json& shipped) {
            // Taken by value because the elements of an initializer list are const and the patch
            // changes the offer. The patch sets just these two keys and keeps the caller's own,
            // such as Priority or Config.
            for (Json offer : offers) {
                offer.merge_patch({{"MinVersion", "1.3.0"},
                                   {"Resources", {{{"Res", "BonusRoom"}, {"Name", "BonusRoom/HourlyRow"}}}}});
                shipped.push_back(offer);
            }
        });
    }

    /// Every shipped offer is open to the player, whatever the mission.
    void OpenEveryOffer() {
        Server.EditData("offers.json", [](Json& shipped) {
            for (Json& offer : shipped) offer.erase("MinMission");
        });
        // The tests restart the game after an edit of the server's data, and AddOffers leaves that
        // step to its caller.
        RestartGame();
        RunToLobby();
    }

    /// Drags the list until the row's button can be tapped, a row's height at a time.
    void ScrollTo(const std::string& promoId) {
        // Eight drags are the limit, so a row that cannot be reached makes the following tap or
        // check fail instead of hanging the test.
        for (int drag = 0; drag < 8 && !CanTap(Row(promoId)->Button); ++drag) {
            const Engine::Rect window = Room()->Scroll->Area();
            // The scroll area's bounds are added to the room's own position to give the middle of
            // the window in the same space as the row's position.
            const float middle = Room()->Object().Position().y + (window.Min.y + window.Max.y) / 2;
            // A row below the middle is brought up by an upward drag, one above it by a downward
            // drag, so the helper works from either end of the list.
            const float way = Row(promoId)->Object().Position().y < middle ? 1 : -1;
            Drag(Room()->Scroll, {0, way * Room()->ItemHeight});
            RunFor(1);
        }
    }

    /// Each row's promo id and height in the list.
    std::vector<std::pair<std::string, float>> Rows() const {
        std::vector<std::pair<std::string, float>> rows;
        for (const Ref<BonusItem>& row : Room()->BonusItems()) {
            rows.emplace_back(row->PromoId, row->Object().LocalPosition().y);
        }
        return rows;
    }
};

TEST_F(BonusRoom, OpensFromTheLobbyWithARowForEachOfferInTheirPriorityOrder) {
    EnterRoom();
    const std::vector<Ref<BonusItem>> rows = Room()->BonusItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->PromoId, kHourly);
    EXPECT_EQ(rows[1]->PromoId, kAds);
    EXPECT_EQ(rows[0]->Object().LocalPosition().y, 0);
    // Rows hang downwards, 230 units apart, so the second is at -230, the third at -460 and so on
    // in the tests below.
    EXPECT_EQ(rows[1]->Object().LocalPosition().y, -230);
    EXPECT_TRUE(CanTap(rows[0]->Button));
    EXPECT_TRUE(CanTap(rows[1]->Button));
    EXPECT_EQ(rows[1]->CoinsReward->Content(), "100,000");
    LookAtEachShape("bonus-room", 0.2);
}

TEST_F(BonusRoom, PaysOnceForEachVideoWatchedToItsEndAndNothingForOneDeclined) {
    EnterRoom();
    // The baseline is read before the first tap; the declined video must leave it unchanged, and
    // the two watched ones must bring it to 100,000 and then 200,000 above it.
    const int64_t coins = Game().User->Coins();

    Tap(Row(kAds)->Button);
    RunFor(2);
    Tap("AdSheet/Decline");
    RunFor(1);
    EXPECT_EQ(Game().User->Coins(), coins);

    for (int video = 1; video <= 2; ++video) {
        Tap(Row(kAds)->Button);
        // The extra second gives the ad time to appear, so the whole length of the video is
        // played; the next line leaves time for the reward to arrive.
        RunFor(1 + Platform::DesktopRewardedAds::kLength);
        RunFor(1);
        EXPECT_EQ(Game().User->Coins(), coins + video * 100'000) << video;
    }
    EXPECT_TRUE(WaitUntil([&] { return StoredCoins() == coins + 200'000; }, 5));
}

// A scene asked for before the tap, such as the prize machine's slow to come, takes the room away under the video.
TEST_F(BonusRoom, PaysOnceForAVideoWatchedToItsEndAfterTheRoomHasGone) {
    EnterRoom();
    const int64_t coins = Game().User->Coins();
    Tap(Row(kAds)->Button);
    RunFor(1);
    // Asked for while the video is already playing, so the room and its row are destroyed before
    // the reward comes. The payment must therefore not depend on either of them.
    Core::LoadScene::HourlyBonus(kHourly);
    ASSERT_TRUE(WaitUntil([] { return !Room(); }, 10));
    RunFor(Platform::DesktopRewardedAds::kLength);
    RunFor(1);
    EXPECT_EQ(Core::SceneController::CurrentSceneName(), kHourly);
    EXPECT_EQ(Game().User->Coins(), coins + 100'000);
    EXPECT_TRUE(WaitUntil([&] { return StoredCoins() == coins + 100'000; }, 5));
}

// The video belongs to the account that it was shown to, and the next login reads that account with the reward in
// it. One closed early pays nothing, and the next login goes on at once.
TEST_F(BonusRoom, PaysAVideoWatchedToItsEndOnceToTheAccountThatWatchedItThoughItsLoginEndsAsItPlays) {
    // A balance of 222 cannot be mistaken for the watcher's coins, so the check after the account
    // change shows whose account the game has read.
    const std::string other = Server.NewAccount({{"Coins", 222}});
    struct End {
        const char* Name;
        std::function<void()> Do;
        bool IsWatched;
    };
    const End ends[] = {
        {"a relogin", [] { Game().Relogin(); }, true},
        {"a relogin, then the video closed early", [] { Game().Relogin(); }, false},
        {"an account change", [&] { Game().User->ChangeId(other); }, true},
    };
    for (const End& end : ends) {
        SCOPED_TRACE(end.Name);
        // Kept before the login ends, because after an account change the game's own id is that of
        // the other account.
        const std::string watcher = *Game().User->Id;
        EnterRoom();
        const int64_t coins = Game().User->Coins();
        Tap(Row(kAds)->Button);
        RunFor(2);
        ASSERT_TRUE(CanTap("AdSheet/Decline")) << "the video plays";
        end.Do();
        if (!end.IsWatched) Tap("AdSheet/Decline");
        // A watched video holds the next login back until it has ended, hence the long limit. One
        // closed early must let the lobby come within 3 seconds.
        ASSERT_TRUE(WaitForScene("Lobby", end.IsWatched ? 60 : 3));
        const int64_t paid = end.IsWatched ? 100'000 : 0;
        EXPECT_EQ(Server.Stored(watcher).at("Coins"), coins + paid);
        // After a relogin the same account comes back with the reward in it; after the change the
        // game must show the other account's 222, with the reward stored for the watcher alone.
        EXPECT_EQ(Game().User->Coins(), *Game().User->Id == watcher ? coins + paid : 222);
        // Another full video length passes, so that a second payment coming late would show up in
        // the stored coins.
        RunFor(Platform::DesktopRewardedAds::kLength);
        EXPECT_EQ(Server.Stored(watcher).at("Coins"), coins + paid) << "once";
    }
}

TEST_F(BonusRoom, StacksRowsByPriorityKeepingTheServersOrderForEqualOnes) {
    // Late is added before Tie yet ends up last, since priority decides first. Tie comes after the
    // shipped offers in the data, so it is placed below the hourly row that it equals.
    AddOffers({{{"PromoId", "Late"}, {"Priority", 30}}, {{"PromoId", "Tie"}, {"Priority", 10}}});
    RestartGame();
    RunToLobby();
    EnterRoom();
    EXPECT_THAT(Rows(), ElementsAre(Pair(kHourly, 0), Pair("Tie", -230), Pair(kAds, -460), Pair("Late", -690)));
}

TEST_F(BonusRoom, ClosesTheGapOfARowThatGoesButNotOfAComingSoonRowThatTookNoHeight) {
    // One hour after the start of the test's clock, so the offer has not begun when the room
    // opens.
    const int later = static_cast<int>(Config.StartTime) + 3600;
    AddOffers({{{"PromoId", "Soon"}, {"Priority", 15}, {"ComingSoon", true}, {"StartTime", later}},
               {{"PromoId", "Once"}, {"Priority", 25}, {"Config", {{"Collectable", true}}}},
               {{"PromoId", "Last"}, {"Priority", 30}}});
    RestartGame();
    RunToLobby();
    EnterRoom();
    // Soon and the ads row share -230 because a coming soon row adds nothing to the height of the
    // list.
    EXPECT_THAT(Rows(), ElementsAre(Pair(kHourly, 0), Pair("Soon", -230), Pair(kAds, -230), Pair("Once", -460),
                                    Pair("Last", -690)));

    // The event names the hourly offer, but the row that goes is Soon's. The rest must keep their
    // heights, since there is no gap to close.
    Core::Events().Broadcast(Core::AppEvents::FeatureStateChanged, std::string(kHourly));
    EXPECT_THAT(Rows(), ElementsAre(Pair(kHourly, 0), Pair(kAds, -230), Pair("Once", -460), Pair("Last", -690)));

    // Once did take a row's height, so Last moves up by 230, from -690 to -460.
    Offer("Once").Collected(true);
    EXPECT_THAT(Rows(), ElementsAre(Pair(kHourly, 0), Pair(kAds, -230), Pair("Last", -460)));
}

TEST_F(BonusRoom, ScrollsEveryOfferIntoReachAndOpensEachRowsOwnOffer) {
    OpenEveryOffer();
    EnterRoom();
    EXPECT_THAT(Rows(), ElementsAre(Pair(kHourly, 0), Pair(kAds, -230), Pair(kWelcome, -460), Pair(kPacks, -690),
                                    Pair(kSurvey, -920), Pair(kSocial, -1150)));
    // The range is what lies beyond the window, so range and window height together make the full
    // content: six rows.
    EXPECT_EQ(Room()->Scroll->ScrollRange() + Room()->Scroll->Area().Size().y, 6 * Room()->ItemHeight);
    EXPECT_FALSE(CanTap(Row(kSocial)->Button)) << "the last row is below the window at first";
    LookAtEachShape("bonus-room-every-offer", 0.2);

    // Out of list order on purpose: the sixth row, then the third, the fifth and the fourth, so
    // the list has to be scrolled both ways.
    for (const char* promoId : {kSocial, kWelcome, kSurvey, kPacks}) {
        ScrollTo(promoId);
        Tap(Row(promoId)->Button);
        RunFor(1);
        const Ref popup = FindInScene<BaseBonusOfferPopup>();
        ASSERT_TRUE(popup) << promoId;
        EXPECT_EQ(popup->PromoId, promoId);
        // Closed before the next round, so that the next search finds the popup of the row just
        // tapped and not this one.
        popup->ClosePopup(false);
        RunFor(0.5);
    }
    EXPECT_FALSE(CanTap(Row(kHourly)->Button)) << "scrolled away";
    ScrollTo(kHourly);
    EXPECT_TRUE(CanTap(Row(kHourly)->Button));
}

// Bought in the room, the packs leave it: the rows below close the gap and the list is a row shorter.
TEST_F(BonusRoom, DropsTheRowOfAnOfferBoughtFromIt) {
    OpenEveryOffer();
    EnterRoom();
    // Measured with all six rows in place, for the comparison after the purchase.
    const float range = Room()->Scroll->ScrollRange();
    const int64_t coins = Game().User->Coins();
    ScrollTo(kPacks);
    Tap(Row(kPacks)->Button);
    RunFor(1);
    const Ref packs = FindInScene<MultiItemOfferController>();
    ASSERT_TRUE(packs);
    Tap(packs->BuyItems.at(0)->BuyButton);
    RunFor(0.5);
    // The store's own sheet has to be accepted before the packs are paid for; the reward is then
    // taken with Collect.
    Tap("StoreSheet/Window/Accept");
    RunFor(2);
    Tap("Collect");
    RunFor(1);

    EXPECT_GT(Game().User->Coins(), coins);
    // Packs stood at -690, so Survey and Social each move up by 230 while the rows above it stay.
    EXPECT_THAT(Rows(), ElementsAre(Pair(kHourly, 0), Pair(kAds, -230), Pair(kWelcome, -460), Pair(kSurvey, -690),
                                    Pair(kSocial, -920)));
    EXPECT_EQ(Room()->Scroll->ScrollRange(), range - Room()->ItemHeight);
}

TEST_F(BonusRoom, DropsItsShieldAndSlidesItsTilesOutPairByPair) {
    Tap("Bonus");
    // Waits for the panel directly instead of calling EnterRoom, whose closing wait would run past
    // the animation.
    ASSERT_TRUE(WaitUntil([] { return bool(FindInScene<BonusRoomTopPanelController>()); }, 10));
    const Ref<BonusRoomTopPanelController> intro = FindInScene<BonusRoomTopPanelController>();
    const double start = Engine::Clock::GameTime();
    const auto y = [&] { return intro->TopShield->LocalPosition().y; };
    // The shield and tiles are measured from where they stand when the panel is found, so the
    // checks are of distances moved and not of absolute places.
    const float shieldFrom = y();
    std::vector<float> leftFrom, rightFrom;
    for (size_t pair = 0; pair < 4; ++pair) {
        leftFrom.push_back(intro->LeftTiles[pair]->LocalPosition().x);
        rightFrom.push_back(intro->RightTiles[pair]->LocalPosition().x);
    }
    // Left tiles move to negative x and right tiles to positive x, so a pair that is 100 out reads
    // (-100, 100).
    const auto moved = [&](size_t pair) {
        return std::pair(intro->LeftTiles[pair]->LocalPosition().x - leftFrom[pair],
                         intro->RightTiles[pair]->LocalPosition().x - rightFrom[pair]);
    };
    // Runs up to a moment counted from the start, not for a length of time, so the overshoot of
    // one wait does not add to the next.
    const auto at = [&](double seconds) { RunFor(start + seconds - Engine::Clock::GameTime()); };

    at(0.55);  // the shield falls; no tile has moved
    EXPECT_TRUE(Core::Sound().SfxIsPlaying("RoomIntro"));
    EXPECT_LT(y(), shieldFrom - 50);
    for (size_t pair = 0; pair < 4; ++pair) EXPECT_EQ(moved(pair), std::pair(0.0f, 0.0f)) << pair;
    at(0.8);  // the shield has bounced back; the first pair is out, the last has not begun
    EXPECT_NEAR(y(), shieldFrom - 145, 0.01);
    EXPECT_EQ(moved(0), std::pair(-100.0f, 100.0f));
    EXPECT_EQ(moved(3), std::pair(0.0f, 0.0f));
    at(1.2);
    // Each pair further along slides less far: 100, 90, 70 and 50.
    for (const auto& [pair, slide] : {std::pair{0, 100.0f}, {1, 90.0f}, {2, 70.0f}, {3, 50.0f}}) {
        EXPECT_NEAR(moved(pair).first, -slide, 0.01) << pair;
        EXPECT_NEAR(moved(pair).second, slide, 0.01) << pair;
    }
}

// The desktop ad never raises a click, so the test does: a click and the reward of one video pay once.
TEST_F(BonusRoom, PaysOnceForAVideoThatIsBothClickedAndRewarded) {
    EnterRoom();
    const int64_t coins = Game().User->Coins();
    Tap(Row(kAds)->Button);
    RunFor(2);
    Platform::RewardedAds().OnVideoClicked.Raise("orbireel-rewarded");
    RunFor(Platform::DesktopRewardedAds::kLength);
    RunFor(1);
    EXPECT_EQ(Game().User->Coins(), coins + 100'000);
    // The cast to a reference throws if the offer has some other strategy, so a wrong type fails
    // the test too.
    EXPECT_EQ(dynamic_cast<AdsBonusStrategy&>(*Offer(kAds).OfferStrategy()).Status(),
              AdsBonusStrategy::States::Collected);
}

TEST_F(BonusRoom, LeavesNoHandlerOfTheAdsBehindARelogin) {
    // A handler left over from the first login would pay for the same video again, and the sum at
    // the end would be 200,000 instead of 100,000.
    Relogin();
    RunFor(2);
    EnterRoom();
    const int64_t coins = Game().User->Coins();
    Tap(Row(kAds)->Button);
    RunFor(1 + Platform::DesktopRewardedAds::kLength);
    RunFor(1);
    EXPECT_EQ(Game().User->Coins(), coins + 100'000);
}

}  // namespace
}  // namespace Features
