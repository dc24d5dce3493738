/*
 * Checks the core's small helpers: disposal, jobs on other threads, the object pool, the replacing
 * of scene objects, and the three sequencers. The disposal tests are plain ones, while the others
 * use the engine fixture, whose Step, RunFor and WaitUntil make time pass. Sequencer tests write
 * one letter per callback into Notes, so a single string shows which callbacks ran and in what
 * order.
 */
#include <thread>

#include <gtest/gtest.h>

#include "core/base/DisposableObject.h"
#include "core/base/DisposableUnmanagedObject.h"
#include "core/base/ThreadBehaviour.h"
#include "core/pool/LocalObjectPool.h"
#include "core/sequencer/SequenceAbsoluteTimed.h"
#include "core/sequencer/SequenceChain.h"
#include "core/sequencer/SequenceTimed.h"
#include "core/tools/ObjectUpdater.h"
#include "support/engine/EngineFixture.h"

namespace Core {
namespace {

TEST(DisposableObject, CleansUpOnceEvenWhenTheCleanUpDisposesIt) {
    struct Loader : DisposableObject {
        void OnDispose() override {
            ++CleanUps;
            // The object must already count as disposed when OnDispose is called, or this call
            // would recurse without end. With the two calls below there are three attempts and one
            // clean-up.
            Dispose();
        }
        int CleanUps = 0;
    } loader;
    loader.Dispose();
    loader.Dispose();
    EXPECT_EQ(loader.CleanUps, 1);
    EXPECT_TRUE(loader.IsDisposed());
}

TEST(DisposableUnmanagedObject, ReleasesItsResourceOnceAndCallsNobodyWhenDestroyedUndisposed) {
    struct Handle : DisposableUnmanagedObject {
        explicit Handle(std::vector<bool>& releases) : Releases(releases) {}
        // Finalize has to be called from this destructor. By the time the base destructor runs,
        // the Handle part is gone and a virtual call would no longer reach this OnDispose.
        ~Handle() override { Finalize(); }
        void OnDispose(bool clearAlsoManaged) override { Releases.push_back(clearAlsoManaged); }
        // A reference, because the record is read after the handle has been destroyed.
        std::vector<bool>& Releases;
    };
    std::vector<bool> disposed;
    {
        Handle handle(disposed);
        handle.Dispose();
        handle.Dispose();
        EXPECT_TRUE(handle.Disposed());
    }
    // The flag tells who released the resource: true for Dispose, false for the destructor. One
    // true alone means that neither the second Dispose nor the destructor released it again.
    EXPECT_EQ(disposed, std::vector{true});

    std::vector<bool> forgotten;
    {
        const Handle handle(forgotten);
    }
    EXPECT_EQ(forgotten, std::vector{false});
}

using ThreadJobs = Testing::EngineFixture;
using Job = ThreadBehaviour::Job;

TEST_F(ThreadJobs, WorkElsewhereAndCompleteOnTheMainThreadAcrossAScene) {
    const auto mainThread = std::this_thread::get_id();
    std::optional<int> result;
    ThreadBehaviour::DoInThread(
        [&](Job& job) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            // The input travels in ThreadData and the answer in ThreadResult, both as std::any, so
            // the casts must name the exact type stored: int 21 goes in and int 42 comes out.
            job.ThreadResult = std::any_cast<int>(job.ThreadData) * 2;
        },
        Unowned([&](Job& job) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            result = std::any_cast<int>(job.ThreadResult);
        }),
        21);
    // The job has a scene object of its own while it runs. That object must survive the clearing
    // of the scene, or the completion would be lost, and it must go once the job is done.
    const auto object = Engine::FindObject("Thread 1");
    Engine::Service<Engine::World>().ClearScene();
    ASSERT_TRUE(object);

    // The callbacks hold references to locals of this test, so it must not end before the job has
    // completed.
    ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(object);
}

TEST_F(ThreadJobs, OneThatThrowsIsLoggedAndCompletesWithNoResult) {
    Log.ExpectError("unreadable");
    // Empty means that the completion has not run yet, false that it ran and found no result. A
    // plain bool could not tell the two apart.
    std::optional<bool> hasResult;
    ThreadBehaviour::DoInThread(
        [](Job& job) {
            // A result set before the throw is discarded, so the completion cannot mistake
            // half-finished work for an answer.
            job.ThreadResult = "half";
            throw std::runtime_error("unreadable");
        },
        Unowned([&](Job& job) { hasResult = job.ThreadResult.has_value(); }));

    ASSERT_TRUE(WaitUntil([&] { return hasResult.has_value(); }));
    EXPECT_EQ(hasResult, false);
}

using Pool = Testing::EngineFixture;

TEST_F(Pool, ReusesTheOldestFreeCopy) {
    const auto icon = SceneObject::CreateDetached("Icon");
    const auto reel = SceneObject::Create("Reel");
    LocalObjectPool::PrewarmPool(icon, 1);
    // The prewarmed copy, Icon_0, is handed out first. The second request finds none free and
    // makes Icon_1.
    const auto first = LocalObjectPool::Instantiate(icon, reel);
    const auto second = LocalObjectPool::Instantiate(icon, reel);
    EXPECT_EQ(first->Path(), "Reel/Icon_0");
    EXPECT_EQ(second->Path(), "Reel/Icon_1");

    // The second copy is freed first, yet the first is the one handed out next: the age of the
    // copy decides, not the order in which copies were returned. Returned copies are switched off,
    // not destroyed.
    LocalObjectPool::Destroy(second);
    LocalObjectPool::Destroy(first);
    EXPECT_FALSE(first->IsActiveInScene());
    EXPECT_EQ(LocalObjectPool::Instantiate(icon), first);
    EXPECT_TRUE(first->IsActiveInScene());
}

TEST_F(Pool, ReportsACopyDestroyedByHandOnceAndIsEmptyInTheNextScene) {
    const auto icon = SceneObject::CreateDetached("Icon");
    Log.ExpectError("Wow you use non Object Poll Destroy() Icon");
    // Destroying a copy directly leaves the pool with a dead entry. The next request reports it
    // and drops it, so the third finds nothing to report and the count stays at one.
    LocalObjectPool::Instantiate(icon)->DestroyNow();
    LocalObjectPool::Instantiate(icon);
    LocalObjectPool::Instantiate(icon);

    Engine::Service<Engine::World>().ClearScene();
    // The clearing took the copies along, so numbering starts again at 0 and the vanished copies
    // are not reported as destroyed by hand.
    EXPECT_EQ(LocalObjectPool::Instantiate(icon)->Name(), "Icon_0");
    EXPECT_EQ(Log.Count("Wow"), 1);
}

using Updater = Testing::EngineFixture;

TEST_F(Updater, ReplacesObjectsByNameOrByItsBeginning) {
    for (const bool fullName : {true, false}) {
        const auto root = SceneObject::Create("Root");
        for (const char* name : {"Lamp", "Lamp2", "OldLamp"}) SceneObject::Create(name, root);
        // A child with the same name sits below an object that is itself replaced, so it goes away
        // with its parent in the middle of the search.
        SceneObject::Create("Lamp", root->FindChild("Lamp"));
        root->FindChild("Lamp")->SetLocalPosition(Engine::Vec2(3, 4));
        const auto updater = root->Add<ObjectUpdater>();
        updater->ObjectName = "Lamp";
        updater->FullName = fullName;
        updater->ObjectTemplate = SceneObject::CreateDetached("New");
        SceneObject::Create("Bulb", updater->ObjectTemplate);

        updater->Replace();
        // Replacing keeps the number of children, and the new object takes over the old one's name
        // and position. Lamp is replaced in both rounds, Lamp2 only when the beginning of the name
        // is enough, and OldLamp in neither, since "Lamp" is not at its start.
        EXPECT_EQ(root->ChildCount(), 3u);
        EXPECT_EQ(root->FindChild("Lamp/Bulb")->Position(), Engine::Vec3(3, 4, 0));
        EXPECT_EQ(bool(root->FindChild("Lamp2/Bulb")), !fullName);
        EXPECT_FALSE(root->FindChild("OldLamp/Bulb"));
    }
}

class Sequencer : public Testing::EngineFixture {
protected:
    Callback<void()> Note(char letter) {
        return Unowned([this, letter] { Notes += letter; });
    }

    std::string Notes;
};

TEST_F(Sequencer, MakesAsManyPassesAsAsked) {
    // A pass takes 0.5 + 0.5 = 1 second, so 3.2 seconds hold three of them. Loops of 0 and 1 both
    // mean one pass; -1 goes on without end and therefore never writes the closing dot.
    const std::pair<int, const char*> cases[] = {{0, "ab|."}, {1, "ab|."}, {2, "ab|ab|."}, {-1, "ab|ab|ab|"}};
    for (const auto& [loops, expected] : cases) {
        Notes.clear();
        SequenceTimed sequence;
        sequence.AddAction(0.5f, Note('a')).AddAction(0.5f, Unowned([&](char letter) { Notes += letter; }), 'b');
        sequence.Loops = loops;
        sequence.OnSequencePassComplete = Note('|');
        sequence.OnSequneceEnded = Note('.');
        sequence.Start();
        RunFor(3.2);
        EXPECT_EQ(Notes, expected);
        EXPECT_EQ(sequence.IsActive(), loops < 0);
    }
}

TEST_F(Sequencer, GoesOnAfterAnErrorOnlyInSafeMode) {
    Log.ExpectError("Exception inside sequencer Callback occured: \r\nbroken");
    for (const bool safe : {true, false}) {
        SequenceTimed sequence;
        sequence.SafeMode = safe;
        // In safe mode the error is logged and the next action writes its 's'. Otherwise the
        // sequence goes no further, and 'u' must not appear.
        sequence.AddAction(0, [] { throw std::runtime_error("broken"); }).AddAction(0, Note(safe ? 's' : 'u')).Start();
        Step(5);
    }
    EXPECT_EQ(Notes, "s");
}

TEST_F(Sequencer, RefusesMisuseAndObeysAStopFromInside) {
    SequenceTimed sequence;
    EXPECT_THROW(sequence.Start(), std::logic_error);
    EXPECT_THROW(sequence.AddAction(-1, Note('x')), std::logic_error);
    EXPECT_THROW(sequence.SetTimeScale(0), std::logic_error);

    // The actions fall due at 1, 2 and 3 seconds. The second stops the sequence from inside its
    // own callback, so 'x' never gets its turn.
    sequence.AddAction(1, Note('a')).AddAction(1, Unowned([&] { sequence.Stop(); })).AddAction(1, Note('x')).Start();
    RunFor(1.5);
    EXPECT_THROW(sequence.Clear(), std::logic_error);
    // At 1.5 seconds element 1 is the one being waited for and cannot be removed. Element 0 is
    // finished and can be, which moves the current index from 1 to 0 so that it still points to
    // the same action.
    EXPECT_THROW(sequence.RemoveAt(1), std::logic_error);
    EXPECT_EQ(sequence.RemoveAt(0).CurElement(), 0);
    RunFor(5);
    EXPECT_EQ(Notes, "a");
}

TEST_F(Sequencer, AChainWaitsForEachStepAndIsKilledByOneThatThrows) {
    Log.ExpectError("Sequencer can't continue and will be killed");
    std::vector<SequenceChain::Completion> completions;
    const auto keep = Unowned([&](SequenceChain::Completion done) { completions.push_back(done); });
    SequenceChain chain;
    chain.OnStepComplete = Note('.');
    // The middle step has no callback and completes by itself. One completion of the first step
    // therefore gives two dots, and the chain then waits at the third step.
    chain.AddAction(0, keep).AddAction(0, nullptr).AddAction(0, keep);
    chain.AddAction(0, [](SequenceChain::Completion) { throw std::runtime_error("broken"); }).Start();

    RunFor(1);
    EXPECT_EQ(Notes, "");
    // Calling the same completion again must not move the chain on, since by then it is waiting
    // for a different step.
    for (int call = 0; call < 2; ++call) {
        completions.at(0)();
        RunFor(1);
        EXPECT_EQ(Notes, "..");
    }
    completions.at(1)();
    RunFor(1);
    EXPECT_FALSE(chain.IsActive());
}

TEST_F(Sequencer, ATimelineCountsFromItsStartAndPausesAndHurriesAsAWhole) {
    SequenceAbsoluteTimed timeline;
    // Times count from the start, not from the previous action, so the order of adding does not
    // matter. The duration of 1 is shorter than the last action's time and does not cut it off:
    // there is no closing dot after one second.
    timeline.AddAction(2, Note('b')).AddAction(0.5f, Note('a')).SetSequenceDuration(1);
    timeline.OnSequneceEnded = Note('.');
    timeline.Start();
    EXPECT_THROW(timeline.AddAction(1, Note('x')), std::logic_error);

    RunFor(1);
    timeline.Pause();
    RunFor(5);
    EXPECT_EQ(Notes, "a");
    EXPECT_EQ(timeline.CurElement(), 1);

    timeline.Play().SetTimeScale(2);
    // The timeline stands at 1 second, as the five paused seconds do not count. At double speed
    // half a second adds 1 more, which reaches 'b' at 2 and the end.
    RunFor(0.5);
    EXPECT_EQ(Notes, "ab.");
}

}  // namespace
}  // namespace Core
