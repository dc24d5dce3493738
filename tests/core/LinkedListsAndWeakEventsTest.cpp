/*
 * Checks the linked lists and the weak events. The lists add at the front, which is why values
 * come back in reverse and the newest event handler is called first. Changes made during a walk or
 * a trigger are the main concern: some are tolerated, others end in CollectionModified. Event
 * tests build a string in Calls, where "a1" means that handler a received the value 1.
 */
#include <gmock/gmock.h>

#include "core/collections/GenericLinkedList.h"
#include "core/collections/WeakLinkedList.h"
#include "core/weak/WeakAction.h"
#include "core/weak/WeakEventList.h"
#include "core/weak/WeakSceneObject.h"
#include "support/engine/EngineFixture.h"

namespace Core {
namespace {

using namespace EventSystem::Adapters;
using namespace Utils::Collections;
using namespace std::string_literals;
using testing::ElementsAre;

std::vector<int> ValuesOf(const LinkedListBase<int>& list) {
    std::vector<int> values;
    for (const int value : list) values.push_back(value);
    return values;
}

TEST(LinkedList, GrowsAtTheFrontAndClosesItsGaps) {
    UniqLinkedList<int> list;
    // On an empty list a wrong index is ignored, whereas further down the same mistake on a filled
    // list throws.
    list.RemoveAt(7);
    // The second 1 is refused, and adding at the front turns the rest round to 5, 4, 3, 2, 1.
    list.AddRange(std::vector{1, 2, 1, 3, 4, 5});
    EXPECT_THAT(ValuesOf(list), ElementsAre(5, 4, 3, 2, 1));
    list.RemoveAt(0);
    // After the 5 has gone, 3 and 1 leave the list as 4, 2; the 9 is not there and changes
    // nothing. Writing through the index then makes it 4, 4, as uniqueness is checked on adding
    // only.
    for (const int value : {3, 1, 9}) list.Remove(value);
    list[1] = 4;
    EXPECT_THAT(ValuesOf(list), ElementsAre(4, 4));
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
}

TEST(LinkedList, AWalkNoticesThatTheLengthIsWrong) {
    CoreLinkedList<int> list;
    list.AddRange(std::vector{1, 2});
    std::vector<int> seen;
    const auto addWhileWalking = [&] {
        for (const int value : list) {
            seen.push_back(value);
            // Each zero goes in at the front, behind the walk, so the loop still sees just 2 and
            // 1. The mismatch shows when the walk ends after two elements while the length has
            // become 4.
            list.Add(0);
        }
    };
    EXPECT_THROW(addWhileWalking(), CollectionModified);
    EXPECT_THAT(seen, ElementsAre(2, 1));

    // The list really holds four elements, so 3 is too few and 5 too many. Looking for a missing 9
    // forces a walk over the whole list, which must notice both.
    for (const int wrong : {3, 5}) {
        list.Repair(wrong);
        EXPECT_THROW(list.IndexOf(9), CollectionModified);
    }
}

TEST(LinkedList, ALongOneIsFreedWithoutRecursion) {
    const auto first = std::make_shared<int>();
    {
        CoreLinkedList<std::shared_ptr<int>> list;
        list.Add(first);
        // With nodes that free their successors recursively, a list this long could exhaust the
        // stack. The first value sits at the far end, so its use count returns to 1 only if the
        // whole chain was freed.
        for (int i = 0; i < 100'000; ++i) list.Add(nullptr);
    }
    EXPECT_EQ(first.use_count(), 1);
}

TEST(LinkedList, MixedListsGiveAValueOnlyAsItsOwnType) {
    GenericLinkedList values;
    values.Add(5);
    values.Add("text"s);
    EXPECT_EQ(values.Get<int>(1), 5);
    // Index 0 holds the text, since the newest is in front. Asking for it as an int gives 0 and no
    // error, and a long 5 does not match the stored int 5.
    EXPECT_EQ(values.Get<int>(0), 0);
    EXPECT_FALSE(values.Contains(5L));

    WeakLinkedList objects;
    objects.Add(std::make_shared<int>(5));
    objects.Add(std::make_shared<std::string>("text"));
    EXPECT_EQ(objects.Get<int>(0), nullptr);
    EXPECT_EQ(objects.Find(std::make_shared<int>(5)), objects.Get(1));
}

class WeakEvents : public Testing::EngineFixture {
protected:
    WeakDelegate Noting(char name) {
        return Callback<void(int)>(Unowned([this, name](int value) { Calls += fmt::format("{}{} ", name, value); }));
    }

    std::string Calls;
    const WeakDelegate A = Noting('a'), B = Noting('b'), C = Noting('c');
};

TEST_F(WeakEvents, CallEachHandlerOnceNewestFirstWhateverTheOthersDo) {
    Log.ExpectError("[EVENT] Exception on triggering event: ");
    WeakEventCounted event;
    event.AddHandlers({A, Callback<void(int)>([](int) { throw std::runtime_error("broken"); }), B,
                       Callback<void(float)>([](float) {}), Callback<void()>([] {}), C});
    EXPECT_FALSE(event.AddHandler(B));
    event.Trigger({1});
    EXPECT_EQ(Calls, "c1 b1 a1 ");
    // Three handlers fail with one log entry each: the one that throws, the one that takes a float
    // and the one that takes nothing. Arguments must match the signature exactly, and a failure
    // does not stop the handlers after it.
    EXPECT_EQ(Log.Count("Exception on triggering event"), 3);
}

TEST_F(WeakEvents, AHandlerThatUnsubscribesCostsNoOtherItsTurn) {
    WeakEvent event;
    event.Add(A);
    const auto subscriptionOfB = event.AddHandler(B);
    // A DisposableEvent handler receives its own subscription as its first argument and can end it
    // from inside the call.
    event.Add(DisposableEvent<>([](WeakEvent::DisposableEntry own) { own.Dispose(); }));
    event.Add(DisposableEvent<std::any>(Unowned([&](WeakEvent::DisposableEntry own, std::any value) {
        Calls += fmt::format("once{} ", std::any_cast<int>(value));
        own.Dispose();
        own.Dispose();
        // Newest first, this handler runs before B and removes it in the same trigger, so B is not
        // called at all. A still gets both values, and the repeated Dispose above has no further
        // effect.
        subscriptionOfB->Dispose();
    })));
    event.Trigger({1});
    event.Trigger({2});
    EXPECT_EQ(Calls, "once1 a1 a2 ");
    EXPECT_EQ(event.Length(), 1);
}

TEST_F(WeakEvents, AHandlerMayAddAnotherOrDestroyTheEvent) {
    auto event = std::make_unique<WeakEvent>();
    const auto subscription = event->AddHandler(A);
    // In pass 1 adding B changes the length, so A is still called and the trigger then throws. In
    // pass 2 B comes first, then the event is destroyed under its own trigger, and A must not be
    // called any more.
    event->Add(Callback<void(int)>(Unowned([&](int pass) { pass == 1 ? event->Add(B) : event.reset(); })));
    EXPECT_THROW(event->Trigger({1}), CollectionModified);
    event->Trigger({2});
    // The subscription outlives its event, so disposing it now has to be harmless.
    subscription->Dispose();
    EXPECT_EQ(Calls, "a1 b2 ");
}

TEST_F(WeakEvents, AKeyGoesWithItsLastHandler) {
    WeakEventList<int> list, other;
    list.AddHandler(1, A);
    other.AddHandler(1, B);
    other.AddHandler(2, C);
    list.AddHandlers(other);
    EXPECT_EQ(list[2], other[2]);
    // Key 1 has handlers from both lists, with the merged B as the newer one. Key 3 has none, and
    // triggering it does nothing.
    for (const int key : {1, 2, 3}) list.Trigger(key, {key});
    EXPECT_EQ(Calls, "b1 a1 c2 ");

    list.RemoveHandler(2, C);
    list.RemoveHandler(1, A);
    EXPECT_THAT(list.Entries(), ElementsAre(testing::Key(1)));
}

TEST_F(WeakEvents, WeakHoldersReportWhatHasGone) {
    auto shared = std::make_shared<const Callback<void()>>([] {});
    const WeakAction<> weak(shared), strong(*shared);
    EXPECT_TRUE(weak.IsWeak() && !strong.IsWeak() && weak == strong);
    // This was the only owner, so the weak action is now dead and equals an empty one. The strong
    // one holds a copy of its own and stays usable.
    shared.reset();
    EXPECT_TRUE(!weak && strong && weak == WeakAction<>());
    EXPECT_THROW(weak.ToString(), std::logic_error);

    const WeakSceneObject object(SceneObject::Create("Reel"));
    object.Target()->DestroyNow();
    EXPECT_FALSE(object.IsAlive());
    EXPECT_EQ(object.Target()->Name(), "Reel");
}

}  // namespace
}  // namespace Core
