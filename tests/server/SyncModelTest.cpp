/*
 * Takes models read from JSON through changing, sending and confirming, and checks which fields go
 * out at each point. Setters and the collections inside a model mark fields as changed,
 * GetSyncData turns them into pieces of JSON, and SyncFinished takes those pieces back to clear
 * the marks. UpdateFields runs the other way, copying another model's values and telling
 * subscribers without leaving marks. Later tests cover spending, price ids and the collections on
 * their own.
 */
#include <gmock/gmock.h>

#include "server/account/GiftModel.h"
#include "server/account/UserController.h"
#include "server/account/UserMissionData.h"
#include "server/payments/FreePurchasesModel.h"
#include "server/payments/PriceModel.h"
#include "support/engine/EngineFixture.h"
#include "util/json/Serializer.h"
#include "util/text/StringUtils.h"

namespace Core {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SyncModelTest : public Testing::EngineFixture {
protected:
    // The text is spliced in after a comma, so it must hold at least one member. The doubled
    // braces are literal ones to fmt.
    static std::shared_ptr<UserController> ReadUser(std::string_view members = R"("Coins":100,"Gems":5)") {
        return Serializer::Deserialize<UserController>(fmt::format(R"({{"Id":"u1","Feedback":true,{}}})", members));
    }
    static std::string Update(SyncModel& model) { return StringUtils::JoinJSON(model.GetSyncData(false)); }
};

TEST_F(SyncModelTest, StartsCleanAndSendsOnlyWhatChanged) {
    // This is 2^53 + 1, which a double cannot hold, so a detour through one would show in the last
    // digit.
    const auto user = ReadUser(R"("Coins":9007199254740993,"Gems":5,"OpenSlots":["a"])");
    EXPECT_TRUE(user->FeedbackShown);
    user->SetGems(5);
    EXPECT_FALSE(user->SyncState.Modified);
    EXPECT_EQ(Update(*user), R"({"Id":"u1"})");

    user->OpenSlots().Add("b");
    // SocialId was absent already, yet clearing it goes out as null, whereas setting Gems to its
    // own 5 changed nothing.
    user->SetSocialId(std::nullopt);
    user->SetCoins(user->Coins() + 2);
    EXPECT_EQ(Update(*user), R"({"Id":"u1","Coins":9007199254740995,"SocialId":null,"OpenSlots":["a","b"]})");
}

TEST_F(SyncModelTest, WritesEveryCriterionAndSendsUserDataWhole) {
    const auto mission = Serializer::Deserialize<UserMissionData>(R"({"MissionId":"3"})");
    mission->SetProgress(0.25);
    EXPECT_EQ(Update(*mission), R"({"Id":null,"MissionId":"3","Progress":0.25})");

    // Nothing is changed here and the counts still go out, lifted out of JsonValue and in the
    // order they were read.
    const auto counts = Serializer::ServerDeserialize<FreePurchasesModel>(
        R"({"Id":"d","PromoId":"FreePurchases","JsonValue":{"Items":{"b":1,"a":2}}})", false);
    EXPECT_THAT(counts->GetSyncData(false),
                ElementsAre(R"("Id":"d","PromoId":"FreePurchases")", R"("Items":{"b":1,"a":2})"));
}

TEST_F(SyncModelTest, KeepsDirtyWhatChangedDuringTheFlight) {
    const auto user = ReadUser();
    user->SetCoins(1);
    user->SetGems(1);
    const auto sent = user->GetSyncData(true);
    user->SetCoins(2);
    user->SetBet(7);

    user->SyncFinished(sent);
    // Gems went out as 1 and is still 1, so it is clean. Coins went out as 1 but is now 2, and Bet
    // was not in the batch.
    EXPECT_THAT(user->GetChangedFields(), ElementsAre("Coins", "Bet"));
    EXPECT_TRUE(user->SyncState.Modified);
}

TEST_F(SyncModelTest, TakesTheServersCopyAndTellsSubscribers) {
    const auto user = ReadUser();
    std::vector<std::string> heard;
    for (const std::string name : {"Coins", "Gems", "OnServerUpdated"}) {
        user->Subscribe(name, Unowned([&heard, name] { heard.push_back(name); }));
    }
    user->UpdateFields(*ReadUser(R"("Coins":7,"Gems":5,"OpenSlots":["x"])"));
    EXPECT_EQ(user->Coins(), 7);
    EXPECT_THAT(heard, ElementsAre("Coins", "OnServerUpdated"));
    EXPECT_THAT(user->GetChangedFields(), IsEmpty());

    user->OpenSlots().Add("y");
    EXPECT_THAT(user->GetChangedFields(), ElementsAre("OpenSlots"));

    Log.ExpectError("[SERVER-SYNC] Model was not accepted for update.");
    Log.ExpectError("[SERVER-SYNC] Unknown field: Stars");
    user->UpdateFields(GiftModel());
    EXPECT_EQ(user->Subscribe("Stars", [] {}), nullptr);
}

TEST_F(SyncModelTest, AShortWalletPaysNothingAndAsksForMore) {
    const auto user = ReadUser();
    std::vector<std::string> heard;
    const auto note = [&](std::string what) { return Unowned([&heard, what] { heard.push_back(what); }); };
    user->LowOnCoinsDefault.Add(note("coin shop"));
    user->LowOnGemsDefault.Add(note("gem shop"));

    // With 101 asked of 100, this one call runs its own callback first and then the shared
    // default.
    user->SpendCoins(101, note("paid"), note("no coins"));
    user->SpendGems(6, note("paid"), note("no gems"));
    user->SpendGems(6);
    user->SpendCoins(100, note("paid"));
    EXPECT_THAT(heard, ElementsAre("no coins", "coin shop", "no gems", "gem shop", "paid"));
    EXPECT_EQ(user->Coins(), 0);
    EXPECT_EQ(user->Gems(), 5);
}

TEST_F(SyncModelTest, APriceTakesItsNumberFromItsIdAndShopPricesCountTowardsAFreeOne) {
    // The id ends in hexadecimal 1f, which is 31 and wins over the 9 given as PriceId.
    const auto price = Serializer::Deserialize<PriceModel>(
        R"({"Id":"aaaaaaaaaaaaaaaaaaa0001f","PriceId":9,"PromoId":"BuyMenuGems","Price":99.99,"Gem":40})");
    EXPECT_EQ(price->PriceId, 31);
    EXPECT_EQ(price->Gems, 40);
    EXPECT_EQ(price->Coins, std::nullopt);
    EXPECT_TRUE(price->CanFreePurchase);
    EXPECT_EQ(price->FreePurchases.PriceFreeKey(), "BuyMenuGems_99.99");

    Log.ExpectError("is no price id");
    EXPECT_EQ(Serializer::Deserialize<PriceModel>(R"({"Id":"short","PromoId":"x"})"), nullptr);
}

TEST(ObservableCollections, NotifyOfChangesButNotOfFailedRemovals) {
    int changes = 0;
    ObservableArray<int> list{3, 1, 2};
    ObservableCollection<std::string, int> counts;
    ObservableObject::Create(list, Unowned([&] { ++changes; }));
    ObservableObject::Create(counts, Unowned([&] { ++changes; }));

    list.Remove(9);
    list.RemoveAll([](int item) { return item > 5; });
    counts.Remove("a");
    // A copy takes the items but not the subscribers, so adding to it is not counted.
    ObservableArray<int>(list).Add(4);
    // Two items from index 2 would pass the end of three, and the throw comes without a
    // notification.
    EXPECT_THROW(list.RemoveRange(2, 2), std::out_of_range);
    EXPECT_EQ(changes, 0);

    list.Sort();
    list.Reverse(1, 2);
    // Clearing notifies even though the collection is already empty, which makes this the third
    // change.
    counts.Clear();
    EXPECT_EQ(changes, 3);
    EXPECT_THAT(list.Items(), ElementsAre(1, 3, 2));
    EXPECT_TRUE(list == ObservableArray<int>({2, 3, 1}));
}

}  // namespace
}  // namespace Core
