/*
 * Tests the timer service, and the state machine that changes at once but tells its subscribers in
 * a later frame. The callbacks write letters into one string, so a single comparison shows which
 * calls ran, how often and in what order. Calls wait until a test moves the frames on with Step or
 * RunFor. The state machine's fixture builds on the one for timers, to share that string and its
 * callbacks.
 */
#include <gtest/gtest.h>

#include "core/state/BaseStateMachine.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/base/Clock.h"
#include "support/GameFixture.h"

namespace Core {
namespace {

class Timing : public Testing::LobbyFixture, public Engine::Tracked {
public:
    void A() { Notes += 'a'; }
    void B() { Notes += 'b'; }
    void Tick(float, DisposableObject&, bool isLast) { Notes += isLast ? 'T' : 't'; }

protected:
    Callback<void()> Note(char letter) {
        // The fixture is the owner, so removing the calls to the fixture takes these away too.
        return Bind(this, [this, letter] { Notes += letter; });
    }

    std::string Notes;
};

TEST_F(Timing, CallsRunInTheOrderMadeAndOneMadeByATimerRunsInThatPass) {
    Log.ExpectError("broken timer");
    Timers().DelayedCall(0.1f, Note('4'));
    Timers().DoInMainThread(Bind(this, [this] {
        Notes += '1';
        // Made while '1' runs, when '2' is already waiting, so it is heard after '2'.
        Timers().DoInMainThread(Note('3'));
        // The error ends up in the log and goes no further: '2' and '3' still run.
        throw std::runtime_error("broken timer");
    }));
    Timers().DelayedCall(0, Note('2'));
    EXPECT_EQ(Notes, "");

    Step(5);
    EXPECT_EQ(Notes, "123");
    Step();
    EXPECT_EQ(Notes, "1234");
}

TEST_F(Timing, TimersGoByRealTime) {
    float elapsed = 0;
    // The sum must come to 25, not to 10 or 20: a tick is told the time that has passed, not its
    // period.
    Timers().UpdateCall(10, Unowned([&](float seconds, DisposableObject&, bool) { elapsed += seconds; }));
    Engine::Clock::Skip(25);
    Step();
    EXPECT_NEAR(elapsed, 25, 0.02);
}

TEST_F(Timing, APeriodicCallWithAnEndSaysWhichTickIsItsLast) {
    // Two plain ticks fit into 2.5 seconds, a third is marked as the last, and the rest of the ten
    // seconds adds nothing.
    Timers().UpdateCall(1, 2.5f, Bind(this, &Timing::Tick));
    RunFor(10);
    EXPECT_EQ(Notes, "ttT");
}

TEST_F(Timing, ATickThatThrowsGoesOnAndOneThatDisposesItselfCostsNobodyATurn) {
    Timers().UpdateCall(1, Bind(this, [this](float, DisposableObject& timer, bool) {
                            Notes += 'x';
                            // The string has one letter in the first tick, so that one throws, and
                            // the second disposes of the timer.
                            if (Notes.size() == 1) throw std::runtime_error("quiet");
                            timer.Dispose();
                        }));
    // Due together with the second tick. Removing that timer in the middle of the pass must not
    // skip this call.
    Timers().DelayedCall(2, Note('y'));
    RunFor(2);
    EXPECT_EQ(Notes, "xxy");
    RunFor(2);
    EXPECT_EQ(Notes, "xxy");
}

TEST_F(Timing, TimersAreCancelledByTokenByFunctionOrByOwner) {
    Timers().DelayedCall(1, Note('x'))->Dispose();
    for (int i = 0; i < 2; ++i) Timers().DelayedCall(1, Bind(this, &Timing::A));
    Timers().DelayedCall(1, Bind(this, &Timing::B));
    Timers().UpdateCall(1, Bind(this, &Timing::Tick));
    // A newly bound callback equals the two made above, having the same owner and function, so one
    // call removes both.
    Timers().RemoveDelayedCallsTo(Bind(this, &Timing::A));
    RunFor(1);
    EXPECT_EQ(Notes, "bt");

    Timers().DelayedCall(1, Note('x'));
    // Tick still repeats from above, so this must end it as well as the new call.
    Timers().RemoveDelayedCallsToObject(*this);
    RunFor(2);
    EXPECT_EQ(Notes, "bt");
}

TEST_F(Timing, AKeptTokenDoesNotKeepItsOwnerAlive) {
    struct Report {
        DisposeToken Timer;
    };
    auto report = std::make_shared<Report>();
    // The callback holds the report and the report holds the token. If the token owned the
    // callback, neither would ever be freed.
    report->Timer = Timers().DelayedCall(1, Bind(report, [] {}));
    // From here on the waiting callback alone keeps the report alive.
    const std::weak_ptr<Report> watched = std::exchange(report, nullptr);

    EXPECT_FALSE(watched.expired());
    RunFor(1);
    EXPECT_TRUE(watched.expired());
}

/// Destroys its own object from its timer, while other calls to it are due in the same pass.
class Fuse final : public Engine::Component {
public:
    void Burn(float, DisposableObject&, bool) { *Notes += 't'; }
    void Explode() {
        Object().DestroyNow();
        *Notes += Object().Name();  // the object is gone, but its memory lasts until the frame ends
    }
    void Echo() { *Notes += 'e'; }

    // Points to the fixture's string, so the notes outlive this object. It must be set before the
    // first timer fires.
    std::string* Notes = nullptr;
};

TEST_F(Timing, AnObjectDestroyedAtOnceByItsOwnTimerHearsNoMoreFromTheOthers) {
    const Ref<Fuse> fuse = SceneObject::Create("x")->Add<Fuse>();
    fuse->Notes = &Notes;
    Timers().UpdateCall(0.5f, Bind(fuse.Get(), &Fuse::Burn));
    Timers().DelayedCall(1, Bind(fuse.Get(), &Fuse::Explode));
    Timers().DelayedCall(1, Bind(fuse.Get(), &Fuse::Echo));
    Timers().DelayedCall(1, Note('a'));

    RunFor(3);
    // Burn runs at 0.5 and 1 second, then Explode adds the name 'x'. Echo is dropped with its
    // owner, while 'a' has another owner and still runs.
    EXPECT_EQ(Notes, "ttxa");
    EXPECT_FALSE(fuse);
}

enum class Trigger { Go, Back, Again, Astray };
enum class StateName { Idle, Spin, Win, Missing };

// Astray leads to Missing, which has no entry of its own, so firing it must leave the machine
// where it is.
struct Machine final : BaseStateMachine<Trigger, StateName> {
    using enum Trigger;
    using enum StateName;

    Machine() : BaseStateMachine({Idle, {{Go, Spin}, {Astray, Missing}}}) {
        AddState(State());
        AddState({Spin, {{Go, Win}, {Back, Idle}, {Again, Spin}, {Astray, Missing}}});
        AddState({Win, {{Back, Idle}}});
    }
    using BaseStateMachine::AddState;
};

class StateMachine : public Timing {
protected:
    using enum Trigger;
    using enum StateName;

    void Enter(Trigger trigger) {
        Slot.Fire(trigger);
        Step();
    }

    Machine Slot;
};

TEST_F(StateMachine, ChangesAtOnceAndTellsItsSubscribersLater) {
    Slot.Subscribe(Spin, Note('s'));
    Slot.Fire(Back);
    Slot.Fire(Astray);
    EXPECT_TRUE(Slot.IsState(Idle));

    Slot.Fire(Go);
    EXPECT_TRUE(Slot.IsState(Spin));
    EXPECT_EQ(Notes, "");
    Step();
    EXPECT_EQ(Notes, "s");
    EXPECT_FALSE(Slot.IsStateReentry());

    // Spin leads to itself here, which counts as entering it again, so the subscriber hears it a
    // second time.
    Enter(Again);
    EXPECT_EQ(Notes, "ss");
    EXPECT_TRUE(Slot.IsStateReentry());
    EXPECT_EQ(Slot.TriggeredWith(), Again);
    EXPECT_THROW(Slot.AddState({Spin, {}}), std::invalid_argument);
}

TEST_F(StateMachine, AppliesOnlyTheFirstQueuedTriggerThatLeadsSomewhere) {
    Slot.Subscribe(Spin, Bind(this, [this] {
                       // Astray leads nowhere and is passed over, Go leads to Win, and Back is
                       // dropped. Were Back applied too, the machine would end in Idle.
                       for (const Trigger trigger : {Astray, Go, Back}) Slot.Fire(trigger);
                   }));
    Slot.Subscribe(Win, Note('w'));
    Enter(Go);
    EXPECT_EQ(Notes, "w");
    Step();
    EXPECT_TRUE(Slot.IsState(Win));
}

TEST_F(StateMachine, SubscriptionsChangedDuringAnAnnouncementCountFromTheNext) {
    Log.ExpectError("[STATE_MACHINE] action.Invoke: broken");
    Slot.Subscribe(Spin, Bind(this, [this] {
                       if (Slot.IsStateReentry()) return;
                       Slot.UnSubscribe(Spin, Bind(this, &Timing::A));
                       Slot.Subscribe(Spin, Bind(this, &Timing::B));
                       throw std::runtime_error("broken");
                   }));
    // Subscribed after the callback that removes it, so its turn is still to come at that moment.
    // It is heard once more, and B from the next entry on.
    Slot.Subscribe(Spin, Bind(this, &Timing::A));

    Enter(Go);
    EXPECT_EQ(Notes, "a");
    Enter(Again);
    EXPECT_EQ(Notes, "ab");
}

TEST_F(StateMachine, MayBeDestroyedByItsOwnSubscriber) {
    auto machine = std::make_unique<Machine>();
    machine->Subscribe(Spin, Unowned([&] { machine.reset(); }));
    machine->Subscribe(Spin, Note('x'));
    machine->Fire(Go);
    Step();
    EXPECT_FALSE(machine);
    EXPECT_EQ(Notes, "");
}

}  // namespace
}  // namespace Core
