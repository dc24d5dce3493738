/*
 * Pins down the edge cases of the collection helpers: what they return when there is nothing to
 * take, which of them change their argument, and how they order things. The names of members are
 * checked while compiling, the rest on small literal collections.
 */
#include <set>

#include <gmock/gmock.h>

#include "server/account/UserModel.h"
#include "support/engine/EngineFixture.h"
#include "util/collections/DictionaryExtentions.h"
#include "util/collections/NameOf.h"
#include "util/collections/Tuple.h"
#include "util/rewards/RewardType.h"

namespace Core {
namespace {

using namespace DictionaryExtentions;
using testing::ElementsAre;
using testing::Key;

struct Wallet {
    int Coins;
    int Gems;
};
// NameOf finds a member's name through this description, so a member left out here has no name to
// find.
BOOST_DESCRIBE_STRUCT(Wallet, (), (Coins, Gems))
static_assert(NameOf(&Wallet::Gems) == "Gems");
static_assert(NameOf(&UserModel::Coins_) == "Coins", "the name that a subscription takes");

using Collections = Testing::EngineFixture;

TEST_F(Collections, TakingFromAnEmptyListGivesTheDefault) {
    std::vector<std::string> list{"a", "b"};
    EXPECT_EQ(ListExtensions::ConvertToString(list, "  "), "a  b");
    EXPECT_EQ(ListExtensions::Pop(list), "b");
    EXPECT_EQ(ListExtensions::Shift(list), "a");
    // Both calls now meet an empty list and must return an empty string instead of failing.
    EXPECT_EQ(ListExtensions::Shift(list) + ListExtensions::Pop(list), "");
}

TEST_F(Collections, AShuffleReachesEveryOrder) {
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 200; ++i) {
        std::vector list{1, 2, 3};
        ArrayUtils::Shuffle(list);
        seen.insert(list);
    }
    // Three items have 3! = 6 orders. With a fair shuffle, 200 tries miss a given one with a
    // chance of (5/6)^200, about 1e-16.
    EXPECT_EQ(seen.size(), 6u);
}

TEST_F(Collections, MapsAreReorderedIntoCopies) {
    const Engine::OrderedMap<int, char> map{{7, 'a'}, {3, 'b'}, {5, 'c'}};
    EXPECT_EQ(Index(map, 2).second, 'c');
    // Positions past either end give a default pair, whose key is 0.
    EXPECT_EQ(Index(map, 3).first + Index(map, -1).first, 0);
    // The map keeps the order of insertion, 7, 3, 5, and this reverses that order, not the order
    // of the keys.
    EXPECT_THAT(ReverseOrder(map), ElementsAre(Key(5), Key(3), Key(7)));
    EXPECT_THAT(SortByKey(map), ElementsAre(Key(3), Key(5), Key(7)));
    EXPECT_THAT(Shuffle(map), testing::UnorderedElementsAreArray(map));

    Engine::OrderedMap<RewardType, int> amounts{{RewardType::Gems, 4}};
    PopulateDictionaryEnumKeys(amounts);
    EXPECT_EQ(amounts.size(), 6u);
    // Filling in the missing keys also resets those already there: the 4 is gone.
    EXPECT_EQ(amounts[RewardType::Gems], 0);
}

TEST_F(Collections, ATuplesItemsVoteOnItsOrder) {
    const Tuple pair{1, 2};
    EXPECT_EQ(pair.CompareTo({2, 3}), -1);
    // Each item votes -1, 0 or 1 and the sign of the sum decides. Here 1 > 0 and 2 < 5 cancel out,
    // so a result of 0 does not mean that the tuples are equal.
    EXPECT_EQ(pair.CompareTo({0, 5}), 0);
    EXPECT_EQ(pair.CompareTo({1, 1}), 1);
    EXPECT_EQ(pair.ToString(), "Tuple[1,2]");
}

}  // namespace
}  // namespace Core
