/*
 * Tests callbacks bound to an owner, events that call a list of them, and the ranges of random
 * numbers. A callback holds a shared owner, but merely watches one given by raw pointer, and is
 * skipped once that owner is gone. Several tests destroy an owner, a callback or an event in the
 * middle of a call, since code that runs must not lose what it still uses.
 */
#include <gmock/gmock.h>

#include "engine/base/Callback.h"
#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/base/Service.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct Wallet : Tracked {
    void Add(int amount) { Coins += amount; }
    void Take(int amount) { Coins -= amount; }

    int Coins = 0;
};

void Ignore(int) {}

TEST(Callback, IsSkippedOnceItsOwnerIsGone) {
    auto wallet = std::make_unique<Wallet>();
    const Callback<void(int)> add = Bind(wallet.get(), &Wallet::Add);
    // The captured pointer dangles once the wallet is gone, so skipping the call is what keeps it
    // from being read.
    const Callback<int()> read = Bind(wallet.get(), [raw = wallet.get()] { return raw->Coins; });
    add(5);
    EXPECT_EQ(read(), 5);

    wallet.reset();
    add(5);
    // A skipped call gives the default value of its result type, 0 for an int.
    EXPECT_EQ(read(), 0);
    EXPECT_FALSE(add);
    // It no longer can be called, but it still was given a function, which is what IsEmpty asks.
    EXPECT_FALSE(add.IsEmpty());
}

TEST(Callback, KeepsASharedOwnerAlive) {
    auto wallet = std::make_shared<Wallet>();
    const std::weak_ptr<Wallet> watch = wallet;
    Callback<void(int)> add = Bind(std::move(wallet), &Wallet::Add);

    add(2);
    EXPECT_EQ(watch.lock()->Coins, 2);
    add = nullptr;
    EXPECT_TRUE(watch.expired());
}

TEST(Callback, EqualsTheSameFunctionOfTheSameOwner) {
    using Handler = Callback<void(int)>;
    const auto mine = std::make_shared<Wallet>();
    Wallet yours;
    const Handler add = Bind(mine.get(), &Wallet::Add);
    const Handler lambda = Bind(&yours, [](int) {});

    // One side holds the owner and the other just watches it, yet they are equal.
    EXPECT_TRUE(add == Handler(Bind(mine, &Wallet::Add)));
    EXPECT_FALSE(add == Handler(Bind(mine, &Wallet::Take)));
    EXPECT_FALSE(add == Handler(Bind(&yours, &Wallet::Add)));
    EXPECT_TRUE(Handler(Ignore) == Handler(&Ignore));
    EXPECT_TRUE(lambda == Handler(lambda));
    // A copy of a lambda's callback equals it, but a second lambda with the same text does not.
    EXPECT_FALSE(lambda == Handler(Bind(&yours, [](int) {})));
    EXPECT_TRUE(add.IsOwnedBy(mine));
    EXPECT_FALSE(add.IsOwnedBy(yours));
}

TEST(Callback, MayReplaceItselfWhileItRuns) {
    std::string seen;
    Callback<void()> callback;
    callback = Unowned([&, text = std::string(64, 'x')] {
        // Drops the function that is running. The text it captured must still be there for the
        // next line.
        callback = nullptr;
        seen = text;
    });
    callback();
    EXPECT_EQ(seen.size(), 64u);
}

TEST(Event, CallsThoseWhoListenedWhenItWasRaisedEvenIfItIsDestroyed) {
    std::vector<int> calls;
    auto event = std::make_unique<Event<>>();
    auto leaver = std::make_unique<Wallet>();
    event->Add(Unowned([&] {
        calls.push_back(1);
        event->Add(Unowned([&] { calls.push_back(4); }));
        leaver.reset();
        event.reset();
    }));
    event->Add(Bind(leaver.get(), [&] { calls.push_back(2); }));
    event->Add(Unowned([&] { calls.push_back(3); }));

    event->Raise();
    // 2 is missing because its owner was destroyed, and 4 because it was added after the raise. 3
    // is still called, though the event is gone.
    EXPECT_THAT(calls, ElementsAre(1, 3));
}

TEST(Random, LeavesOutTheIntegerMaximumButNotTheFloatOne) {
    Random::Replace([] { return 0.0; });
    EXPECT_EQ(Random::Range(2, 12), 2);
    EXPECT_EQ(Random::Range(12, 2), 12);
    EXPECT_EQ(Random::Range(0.5f, 3.0f), 0.5f);

    // The largest double below 1, so each range gives its far end.
    Random::Replace([] { return 1 - 0x1p-53; });
    EXPECT_EQ(Random::Range(2, 12), 11);
    // With swapped bounds the range runs down from 12, and the second bound is still the one left
    // out.
    EXPECT_EQ(Random::Range(12, 2), 3);
    EXPECT_EQ(Random::Range(7, 7), 7);
    EXPECT_EQ(Random::Range(0.5f, 3.0f), 3.0f);
    DestroyServices();
}

}  // namespace
}  // namespace Engine
