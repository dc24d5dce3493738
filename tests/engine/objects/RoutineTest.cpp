/*
 * Follows coroutines started on a component through their waits, stops and failures. Actor's
 * routines write the frame number with each note, so a check covers both the order and the timing.
 * The notes sit behind a shared pointer that the fixture holds too, which keeps them readable
 * after the actor has been destroyed.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Actor : public Component {
public:
    Routine Pace() {
        Note("begin");
        co_await EndOfFrame();
        Note("end of frame");
        co_await NextFrame();
        Note("next");
        co_await Seconds(0.1f);
        Note("waited");
        // The 64 characters set the frame to wait for, and the condition must keep its captured
        // string alive through all the frames it is asked.
        co_await Until([text = std::string(64, 'x')] { return Clock::Frame() >= text.size(); });
        Note("met");
    }

    // The action is taken by value because it is called a frame later, when the caller's temporary
    // has gone.
    Routine Do(Callback<void()> action) {
        co_await NextFrame();
        action();
        Note("acted");
        co_await NextFrame();
        Note("child done");
    }

    Routine Await(Routine child) {
        co_await child;
        Note("parent done");
    }

    std::shared_ptr<std::vector<std::string>> Notes = std::make_shared<std::vector<std::string>>();

private:
    void Note(const std::string& text) { Notes->push_back(std::to_string(Clock::Frame()) + " " + text); }
};

class RoutineTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        actor_ = SceneObject::Create("actor")->Add<Actor>();
        notes_ = actor_->Notes;
    }

    Ref<Actor> actor_;
    std::shared_ptr<std::vector<std::string>> notes_;
};

TEST_F(RoutineTest, RunsAtOnceWhenStartedAndThenAsItsWaitsEnd) {
    const Routine pace = actor_->Pace();
    EXPECT_TRUE(notes_->empty());

    // Creating a routine runs none of it; here the parent's first wait starts it. The 0.1 seconds
    // last six frames, from 2 to 8, and the parent resumes in the very frame its child ends.
    actor_->StartRoutine(actor_->Await(pace));
    Step(70);
    EXPECT_THAT(*notes_, ElementsAre("0 begin", "1 end of frame", "2 next", "8 waited", "64 met", "64 parent done"));
}

TEST_F(RoutineTest, StoppedBeforeItsStartNeverRuns) {
    const Routine pace = actor_->Pace();
    pace.Stop();
    actor_->StartRoutine(pace);
    Step(3);
    pace.Stop();
    EXPECT_TRUE(notes_->empty());
}

TEST_F(RoutineTest, StoppedFromInsideItselfOrItsChildEndsAtTheNextWait) {
    Routine self;
    // The handle is emptied before Stop, so the test lets go of the routine while its code is
    // still running. It must live on to its next wait: "acted" is noted, "child done" is not.
    self = actor_->StartRoutine(actor_->Do(Unowned([&] { std::exchange(self, {}).Stop(); })));
    Step(5);
    EXPECT_THAT(*notes_, ElementsAre("1 acted"));

    notes_->clear();
    Routine parent;
    parent = actor_->StartRoutine(actor_->Await(actor_->Do(Unowned([&] { std::exchange(parent, {}).Stop(); }))));
    Step(5);
    EXPECT_THAT(*notes_, ElementsAre("6 acted"));
}

TEST_F(RoutineTest, MayDestroyItsOwnHost) {
    // "acted" is written through the destroyed actor, whose memory must therefore last beyond
    // DestroyNow.
    actor_->StartRoutine(actor_->Do(Unowned([&] { actor_->Object().DestroyNow(); })));
    Step(5);
    EXPECT_THAT(*notes_, ElementsAre("1 acted"));
}

TEST_F(RoutineTest, EndsWithItsHostsDeactivationButNotItsDisabling) {
    const Routine pace = actor_->StartRoutine(actor_->Pace());
    actor_->SetEnabled(false);
    EXPECT_TRUE(pace.IsRunning());

    actor_->Object().SetActive(false);
    // Waking the object up again does not bring back the routine that its deactivation ended.
    actor_->Object().SetActive(true);
    Step(3);
    EXPECT_THAT(*notes_, ElementsAre("0 begin"));
}

TEST_F(RoutineTest, HostedElsewhereDoesNotOutliveTheObjectItBelongsTo) {
    const auto host = SceneObject::Create("host")->Add<Actor>();
    const Routine pace = host->StartRoutine(actor_->Pace());
    // The routine uses the actor's members, so it has to end with the actor although the other
    // host lives on.
    actor_->Object().DestroyNow();
    Step(3);
    EXPECT_TRUE(pace.IsDone());
    EXPECT_THAT(*notes_, ElementsAre("0 begin"));
}

TEST_F(RoutineTest, ThatThrowsIsLoggedAndEndsAlone) {
    Log.ExpectError("routine: boom");
    // The failed child counts as ended, so its parent carries on.
    actor_->StartRoutine(actor_->Await(actor_->Do([] { throw std::runtime_error("boom"); })));
    Step(3);
    EXPECT_THAT(*notes_, ElementsAre("1 parent done"));
}

}  // namespace
}  // namespace Engine
