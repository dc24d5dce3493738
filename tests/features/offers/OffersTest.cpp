/*
 * Checks the rules common to all offers with one sample offer: when it is active, when it pops up
 * by itself, how it is collected and what happens when its data fails to load. `Offer` or
 * `OfferForMoney` writes the sample into the server's data, and `Enter` then logs in and loads a
 * scene with the lobby's grid. From there the tests move the clock, the mission or the payment
 * events and look at the manager, the button and the popup. The offer has to be written before the
 * login that reads it.
 */
#include <gmock/gmock.h>

#include "core/events/AppEvents.h"
#include "engine/base/Clock.h"
#include "engine/reflect/ClassTable.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "features/framework/FeaturesCollection.h"
#include "features/offers/BaseBonusOfferButton.h"
#include "features/offers/BaseBonusOfferPopup.h"
#include "features/offers/BaseOfferManager.h"
#include "server/account/UserController.h"
#include "server/payments/PriceHelper.h"
#include "server/payments/PriceModel.h"
#include "support/GameFixture.h"
#include "util/json/Serializer.h"

namespace Features {
namespace {

using Core::AppEvents;
using Core::Game;
using Json = Testing::TestServer::Json;

constexpr char kPromoId[] = "Sample";

/// Pays the offer's reward at a tap.
class SampleOfferPopup final : public BaseBonusOfferPopup {
    void InitOffer() override { OkButton->OnClick.Add(Bind(this, &SampleOfferPopup::Take)); }
    // Pays without asking whether it has paid before; that it happens once rests on the manager,
    // which opens no popup for a collected offer.
    void Take() {
        ItemManager()->Balance()->Config.CollectReward.GiveReward();
        ItemManager()->Collected(true);
        ClosePopup();
    }

    // Names the base class for reflection; the lists are empty because the popup adds no fields of
    // its own.
    BOOST_DESCRIBE_CLASS(SampleOfferPopup, (BaseBonusOfferPopup), (), (), ())
};

class Offers : public Testing::GameFixture {
protected:
    // Done at each start instead of once in `SetUp`, so that the popup's class is known again
    // after the engine restarts.
    void StartEngine() override {
        GameFixture::StartEngine();
        Engine::Service<Engine::ClassTable>().Add<SampleOfferPopup>();
    }

    /// The server offers a collectable reward with a popup and a button, but for `changes`.
    void Offer(const Json& changes = Json::object()) {
        Json offer = Json::parse(R"({
            "PromoId": "Sample", "MinVersion": "1.3.0", "Priority": 2,
            "Config": {"Collectable": true, "CollectReward": {"Coins": 1000000, "Gems": 0, "Exp": -5}},
            "Resources": [{"Res": "Popup", "Name": "Offers/Popup"},
                          {"Res": "LobbyButton", "Name": "Offers/Button", "Pos": {"x": 10, "y": 5, "z": 0}}]})");
        // A merge patch goes into objects key by key: a `Config` with just `ShowTime` keeps the
        // reward. An array such as `Resources` would be replaced as a whole.
        offer.merge_patch(changes);
        Server.EditData("offers.json", [&](Json& offers) {
            // The shipped offers would only get in the way of this one.
            Json kept = Json::array();
            for (const Json& shipped : offers) {
                if (shipped["PromoId"] == "AssetBundles") kept.push_back(shipped);
            }
            offers = std::move(kept);
            offers.push_back(offer);
        });
    }

    /// Sold in the store at a price of its own.
    void OfferForMoney(const Json& changes = Json::object()) {
        // The `PromoId` ties this price to the sample offer, and it is by this id that the tests
        // look it up.
        Server.EditData("prices.json", [](Json& prices) {
            prices.push_back({{"Id", "000000000000000000000abc"},
                              {"StoreId", "sample"},
                              {"PromoId", kPromoId},
                              {"Price", 2.5},
                              {"Coin", 10}});
        });
        Json offer = {{"Config", {{"Unlock", {{"PriceType", 2}}}}}};
        // Patched over the unlock first and over the sample offer after that, so a test's changes
        // win over both.
        offer.merge_patch(changes);
        Offer(offer);
    }

    /// Up to a scene with nothing but the lobby's grid.
    void Enter() {
        RunToLobby();
        LoadScene("OfferGrid");
        RunFor(0.5);
    }

    static BaseOfferManager& Sample() { return *Game().BonusItems->Collection().at(kPromoId); }
    static Ref<BaseBonusOfferButton> GridButton() { return Engine::FindInScene<BaseBonusOfferButton>(); }
    // Counts a hidden popup as open, so a false result means that there is none at all.
    static bool IsPopupOpen() { return bool(Engine::FindInScene<SampleOfferPopup>(Engine::Search::IncludeInactive)); }

    // Announces that first shows may come and gives the offer half a second to react. It is also
    // true for a popup that was open before, so a test that wants a new one must get rid of the
    // old one first.
    bool PopsUpByItself() {
        Core::Events().Broadcast(AppEvents::FeatureFirstShowAvailable);
        RunFor(0.5);
        return IsPopupOpen();
    }
};

TEST_F(Offers, PayOnceThroughTheirLobbyButtonAndStayCollected) {
    Offer();
    Enter();
    const int64_t coins = Game().User->Coins();
    EXPECT_EQ(GridButton()->CoinsReward->Content(), "1,000,000");

    Tap("OfferFace");
    RunFor(0.5);
    Tap("Take");
    RunFor(0.5);
    // The offer has been collected by now, so its button must not open it again.
    Tap("OfferFace");
    EXPECT_FALSE(IsPopupOpen());
    EXPECT_EQ(Server.Stored(*Game().User->Id)["Coins"], coins + 1'000'000);
    // The sample's reward has -5 experience, which must not pull the player's below zero.
    EXPECT_EQ(Game().User->Experience(), 0);

    RestartEngine();
    Enter();
    EXPECT_FALSE(Sample().IsActive());
    EXPECT_FALSE(GridButton());
}

TEST_F(Offers, PopUpFromTheirMissionOnUntilThePlayerHasClosedThem) {
    Offer({{"FirstShow", true}, {"MinMission", 3}});
    Enter();
    EXPECT_FALSE(PopsUpByItself());
    // One short of the offer's first mission; mission 3 itself already counts.
    Game().User->SetCurrentMission(2);
    EXPECT_FALSE(PopsUpByItself());

    Game().User->SetCurrentMission(3);
    EXPECT_TRUE(PopsUpByItself());
    // Loading the scene removes the popup without the player closing it, so it may come again.
    // Only the tap on Close ends that, and it must hold after a restart too.
    LoadScene("OfferGrid");
    EXPECT_TRUE(PopsUpByItself());
    Tap("Close");
    EXPECT_FALSE(PopsUpByItself());

    RestartEngine();
    Enter();
    EXPECT_FALSE(PopsUpByItself());
    // A closed offer has not been collected: it no longer shows itself but can still be used.
    EXPECT_TRUE(Sample().IsActive());
}

TEST_F(Offers, AreNeitherActiveNorShownOutsideTheirTime) {
    const int now = static_cast<int>(Config.StartTime);
    // Active from 100 seconds after the start until 200. The two skips below land in the window
    // and behind it, and the 1.1 seconds after each let a check made once a second take place.
    Offer({{"FirstShow", true}, {"StartTime", now + 100}, {"EndTime", now + 200}});
    Enter();
    EXPECT_FALSE(Sample().IsActive());
    EXPECT_FALSE(PopsUpByItself());

    Engine::Clock::Skip(100);
    RunFor(1.1);
    EXPECT_TRUE(Sample().IsActive());

    Engine::Clock::Skip(100);
    RunFor(1.1);
    EXPECT_FALSE(Sample().IsActive());
    EXPECT_FALSE(PopsUpByItself());
}

TEST_F(Offers, ThatRunOutInTheLobbyLeaveADeadButton) {
    Offer({{"EndTime", static_cast<int>(Config.StartTime) + 100}});
    Enter();
    Engine::Clock::Skip(100);
    RunFor(1.1);
    // The button stays on the grid after the end, but a tap on it does nothing.
    Tap("OfferFace");
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(Offers, CollectedBeforeTheirFirstShowDoNotPopUp) {
    Offer({{"FirstShow", true}});
    Enter();
    // Collected without ever having been shown or closed, which alone must keep the popup away.
    Sample().Collected(true);
    EXPECT_FALSE(PopsUpByItself());
}

TEST_F(Offers, CountDownToMidnightOnTheirButton) {
    Offer({{"Config", {{"ShowTime", {{"ReverseTime", true}}}}}});
    Enter();
    // Sets the local time to 22:59:30, an hour and 30 seconds before midnight. The timer then
    // reaches 1:00:00 after 30 seconds, drops the hours at 59:59 and needs 59 seconds more to
    // 59:00, each within the 65 allowed.
    Engine::Clock::Skip(23 * 3600 - 30 - Engine::Clock::LocalTimeOfDay());
    for (const char* text : {"1:00:00", "59:59", "59:00"}) {
        EXPECT_TRUE(WaitUntil([&] { return GridButton()->Timer->Content() == text; }, 65)) << text;
    }
}

TEST_F(Offers, SoldForMoneyAreCollectedByAPurchaseOfTheirOwnPrice) {
    OfferForMoney();
    Enter();

    // A payment for something else must leave the offer alone; only one with its own price
    // collects it.
    Core::Events().Broadcast(AppEvents::PaymentSuccess, Core::PriceHelper::FindByPromoType("BuyMenuCoins").at(0));
    EXPECT_TRUE(Sample().IsActive());
    Core::Events().Broadcast(AppEvents::PaymentSuccess, Core::PriceHelper::FindByPromoType(kPromoId).at(0));
    EXPECT_TRUE(Sample().IsCollected());
}

TEST_F(Offers, BoughtJustBeforeTheyRunOutAreStillCollected) {
    OfferForMoney({{"EndTime", static_cast<int>(Config.StartTime) + 100}});
    Enter();
    // Looked up while the offer still runs, as for a purchase that begins in time and is confirmed
    // after the end.
    const auto price = Core::PriceHelper::FindByPromoType(kPromoId).at(0);
    Engine::Clock::Skip(100);
    RunFor(1.1);
    ASSERT_FALSE(Sample().IsActive());

    Core::Events().Broadcast(AppEvents::PaymentSuccess, price);
    EXPECT_TRUE(Sample().IsCollected());
}

TEST_F(Offers, WhoseLoaderFailedAreNeitherReadyNorActive) {
    Log.ExpectError("[Sample] Feature resources failed to load: ServerModelContainer");
    // Without the prices the offer's loader fails, and the offer is disposed of instead of
    // becoming ready.
    Server.On("api/prices").Answer(500);
    Server.On("api/register").Rewrite([](Json& answer) { answer["User"]["CurrentMission"] = 2; });  // loads the popup
    Offer({{"FirstShow", true}, {"MinMission", 3}, {"Config", {{"Unlock", {{"PriceType", 2}}}}}});
    RunFor(5);

    EXPECT_TRUE(Sample().IsDisposed());
    EXPECT_FALSE(Sample().IsReady());
    EXPECT_FALSE(Sample().IsActive());

    // Mission and first show would now both let it pop up, so only the failed load can hold it
    // back.
    Game().User->SetCurrentMission(3);
    EXPECT_FALSE(PopsUpByItself());
}

TEST_F(Offers, GoOnWithoutAResourceThatHasNoPathOrIsMissing) {
    Log.ExpectError("Could not load asset with empty pathName.");
    Offer();
    Server.On("api/offers").Rewrite([](Json& offer) {
        if (offer["PromoId"] != kPromoId) return;
        // The list is text within the answer. The popup's empty path logs the expected error and
        // the button's path leads nowhere; the offer stays active and merely goes without them.
        offer["ResourceId"] = R"({"Items":[{"Res":"Popup","Name":""},{"Res":"LobbyButton","Name":"../Nothing"}]})";
    });
    Enter();
    EXPECT_TRUE(Sample().IsActive());
    EXPECT_FALSE(GridButton());
}

TEST_F(Offers, ReadTheirResourceListInEachOfItsForms) {
    Log.ExpectError("[JSON]");
    // Empty text, JSON of another shape and broken JSON all end in an empty list, without an
    // exception.
    for (const char* text : {"", "[1]", "{}", "{broken"})
        EXPECT_TRUE(FeatureResources::Parse(text).Items.empty()) << text;
    // Text that is a bare path stands for a list with that one popup, the other fields at their
    // defaults.
    EXPECT_EQ(FeatureResources::Parse("Offers/Popup").ToString(),
              R"({"Items":[{"Res":"Popup","Name":"Offers/Popup","Version":"","Pos":{"x":0,"y":0,"z":0},"Crc":""}]})");

    using Core::Serializer::Deserialize;
    // Both keys fill the same field, so the one that comes later in the text wins: 2 and then 4
    // gives 4, the other way round gives 2.
    EXPECT_EQ(Deserialize<BaseOfferBalance>(R"({"MinMission":2,"MinLevel":4})")->MinMission, 4);
    EXPECT_EQ(Deserialize<BaseOfferBalance>(R"({"MinLevel":4,"MinMission":2})")->MinMission, 2);
}

}  // namespace
}  // namespace Features
