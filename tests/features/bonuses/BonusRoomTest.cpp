#include <gmock/gmock.h>

#include "core/scenes/SceneController.h"
#include "engine/base/Clock.h"
#include "engine/objects/World.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "features/bonuses/AdsBonusItem.h"
#include "features/bonuses/BonusItemController.h"
#include "features/bonuses/BonusRoomController.h"
#include "features/bonuses/HourlyBonusFirst.h"
#include "features/framework/FeaturesCollection.h"
#include "features/offers/AdsBonusStrategy.h"
#include "features/offers/BaseOfferManager.h"
#include "platform/IRewardedAds.h"
#include "platform/Services.h"
#include "platform/desktop/DesktopRewardedAds.h"
#include "server/account/UserController.h"
#include "support/GameFixture.h"

namespace Features {
namespace {

using Core::Game;
using Engine::FindInScene;

constexpr char kHourly[] = "HourlyBonus_First";
constexpr char kAds[] = "AdsBonus";

class BonusRoom : public Testing::LobbyFixture {
protected:
    static Ref<BonusRoomController> Room() { return FindInScene<BonusRoomController>(); }
    static BaseOfferManager& Offer(const std::string& promoId) { return *Game().BonusItems->Collection().at(promoId); }

    Ref<BonusItem> Row(const std::string& promoId) const {
        for (const Ref<BonusItem>& row : Room()->BonusItems()) {
            if (row->PromoId == promoId) return row;
        }
        return nullptr;
    }

    void EnterRoom() {
        Tap("Bonus");
        ASSERT_TRUE(WaitUntil([] { return bool(Room()); }, 10));
        RunFor(1.5);
    }

    int64_t StoredCoins() { return Server.Stored(*Game().User->Id)["Coins"]; }
};

TEST_F(BonusRoom, OpensFromTheLobbyWithARowForEachOfferInTheirPriorityOrder) {
    EnterRoom();
    const std::vector<Ref<BonusItem>> rows = Room()->BonusItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->PromoId, kHourly);
    EXPECT_EQ(rows[1]->PromoId, kAds);
    EXPECT_EQ(rows[0]->Object().LocalPosition().y, 0);
    EXPECT_EQ(rows[1]->Object().LocalPosition().y, -Room()->ItemHeight);
    EXPECT_TRUE(CanTap(rows[0]->Button));
    EXPECT_TRUE(CanTap(rows[1]->Button));
    EXPECT_EQ(rows[1]->CoinsReward->Content(), "100,000");
    Screenshot("bonus-room");
}

TEST_F(BonusRoom, PaysOnceForEachVideoWatchedToItsEndAndNothingForOneDeclined) {
    EnterRoom();
    const int64_t coins = Game().User->Coins();

    Tap(Row(kAds)->Button);
    RunFor(2);
    Tap("AdSheet/Decline");
    RunFor(1);
    EXPECT_EQ(Game().User->Coins(), coins);

    for (int video = 1; video <= 2; ++video) {
        Tap(Row(kAds)->Button);
        RunFor(1 + Platform::DesktopRewardedAds::kLength);
        RunFor(1);
        EXPECT_EQ(Game().User->Coins(), coins + video * 100'000) << video;
    }
    EXPECT_TRUE(WaitUntil([&] { return StoredCoins() == coins + 200'000; }, 5));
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
    EXPECT_EQ(dynamic_cast<AdsBonusStrategy&>(*Offer(kAds).OfferStrategy()).Status(),
              AdsBonusStrategy::States::Collected);
}

TEST_F(BonusRoom, LeavesNoHandlerOfTheAdsBehindARelogin) {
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
