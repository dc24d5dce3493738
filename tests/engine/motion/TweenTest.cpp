/*
 * Runs tweens, sequences, eases and curves for set times and checks the values they reach and the
 * callbacks they send. SlideTo makes a linear tween of Box's local x, so its expected positions
 * are plain fractions, while tweens made directly keep the default ease, which has covered 0.75 of
 * the way at half time. Note builds callbacks that append to Notes, so one list shows which of
 * them ran and in what order. Most tweens in a test share Box, and one starts from wherever the
 * last has left it.
 */
#include <gmock/gmock.h>

#include "engine/motion/Curve.h"
#include "engine/motion/Sequence.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Box = SceneObject::Create("Box");
    }

    float X() const { return Box->LocalPosition().x; }
    Tween SlideTo(float x, float seconds = 1) const { return Tween::LocalMoveX(Box, x, seconds).SetEase(Ease::Linear); }
    // The text is copied into the callback but the fixture is only pointed to, so the fixture must
    // outlive the tween that holds the callback.
    Callback<void()> Note(std::string text) {
        return Unowned([this, text] { Notes.push_back(text); });
    }

    Ref<SceneObject> Box;
    std::vector<std::string> Notes;
};

TEST(Ease, GivesTheCustomaryValuesAndNeverJumpsAtItsEnds) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InCubic, 0.5f, 0.125f},      {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutBack, 0.5f, 1.0877f},    {Ease::OutCirc, 0.5f, 0.866f},      {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutElastic, 0.5f, 1.0156f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::Step, 0.99f, 0}};
    for (const auto& [ease, time, expected] : cases) EXPECT_NEAR(Eased(ease, time), expected, 1e-4f);

    // Counting through int relies on the eases from InSine to InOutBounce having consecutive
    // values. Step cannot be among them, because it jumps: it is still 0 at 0.99.
    for (int ease = static_cast<int>(Ease::InSine); ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 1e-5f), 0, 0.01f) << ease;
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 1 - 1e-5f), 1, 0.01f) << ease;
    }
}

TEST(Curve, PassesSmoothlyThroughKeysInAnyOrder) {
    // The keys are given last first on purpose. With flat slopes the curve is 3t² - 2t³, which at
    // 0.25 is 0.1875 - 0.03125 = 0.15625; outside the keys the nearest key's value holds.
    const Curve level{{{.Time = 1, .Value = 1}, {.Time = 0, .Value = 0}}};
    EXPECT_FLOAT_EQ(level.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(level.Evaluate(-1), 0);
    EXPECT_EQ(level.Evaluate(2), 1);

    const Curve straight{{{.Time = 0, .Value = 0, .Slope = 2}, {.Time = 2, .Value = 4, .Slope = 2}}};
    EXPECT_FLOAT_EQ(straight.Evaluate(0.5f), 1);
}

TEST_F(TweenTest, ReadsItsStartValueAfterItsDelayAndArrivesOnTime) {
    const Tween tween = Tween::LocalMoveX(Box, 100, 0.1f).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    RunFor(0.25);
    // Moved during the delay: the tween must start from 20, not from the 0 it was created at, and
    // must leave y alone.
    Box->SetLocalPosition(Vec2(20, 7));
    RunFor(0.3);
    // Now 0.55 seconds in, half of the 0.1 after the delay: 20 + 80 * 0.75 = 80.
    EXPECT_NEAR(X(), 80, 0.01f);
    EXPECT_THAT(Notes, ElementsAre("start"));

    RunFor(0.05);
    EXPECT_EQ(Box->LocalPosition(), Vec3(100, 7, 0));
    EXPECT_THAT(Notes, ElementsAre("start", "end"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsFromTheStartBackAgainOrOnwards) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 0}, {LoopType::Incremental, 125, 200}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        Box->SetLocalPosition(Vec2(0));
        SlideTo(100).SetLoops(2, type);
        // A quarter into the second loop: Restart counts up from 0 again, Yoyo comes back from
        // 100, and Incremental goes on from 100.
        RunFor(1.25);
        EXPECT_NEAR(X(), inSecondLoop, 0.01f);
        RunFor(1);
        EXPECT_EQ(X(), atEnd);
    }
}

TEST_F(TweenTest, RelativeMovesAlongDifferentAxesAddUpAndSnap) {
    Box->SetLocalPosition(Vec2(5, 5));
    Tween::LocalMove(Box, {10, 0, 0}, 1).SetRelative().SetSnapping();
    Tween::LocalMove(Box, {0, 20, 0}, 1).SetRelative();
    RunFor(0.5);
    // The eased x is 5 + 10 * 0.75 = 12.5, which snaps to 13. The other tween adds its own offset
    // along y and must not write its unsnapped x over this one.
    EXPECT_EQ(X(), 13);
    RunFor(0.5);
    EXPECT_EQ(Box->LocalPosition(), Vec3(15, 25, 0));
}

TEST_F(TweenTest, CountsToAnExactAmountAndRestartsFromTheValueShown) {
    constexpr int64_t kJackpot = 9'007'199'254'740'993;  // no double holds it
    int64_t shown = 0;
    // The tween reads and writes shown itself, so the variable must live as long as the tween
    // does.
    const Tween count = Tween::Value(Box, shown, kJackpot, 1);
    RunFor(0.5);
    // Restart has to read the start value anew. From 0 the count would still be far below kJackpot
    // - 1 after 0.9 seconds.
    shown = kJackpot - 1;
    count.Restart();
    RunFor(0.9);
    EXPECT_TRUE(count.IsActive());
    EXPECT_GE(shown, kJackpot - 1);
    RunFor(0.1);
    EXPECT_EQ(shown, kJackpot);
}

TEST_F(TweenTest, CanBeCompletedWithOrWithoutCallbacksOrKilledWhereItIs) {
    // Complete jumps over the remaining delay as well.
    SlideTo(10).SetDelay(5).OnComplete(Note("loud")).Complete();
    EXPECT_EQ(X(), 10);
    SlideTo(20).OnComplete(Note("quiet")).Complete(Callbacks::Skip);
    EXPECT_EQ(X(), 20);

    SlideTo(120).OnComplete(Note("killed"));
    RunFor(0.5);
    Tween::KillAll(*Box);
    RunFor(1);
    // Killed halfway from 20 to 120, and left there without its completion callback.
    EXPECT_NEAR(X(), 70, 0.01f);
    EXPECT_THAT(Notes, ElementsAre("loud"));
}

TEST_F(TweenTest, DiesSilentlyWithItsTargetEvenInItsOwnCallback) {
    // With no duration this tween would finish in its first frame, but its update destroys the
    // target first, so neither its own completion nor the later tween's update may run.
    const Tween doomed = SlideTo(100, 0).OnUpdate(Bind(Box, &SceneObject::DestroyNow)).OnComplete(Note("first"));
    const Tween later = SlideTo(100).OnUpdate(Note("second"));
    RunFor(2);
    EXPECT_THAT(Notes, ElementsAre());
    // A tween made for a dead target is inactive from the start, and completing a dead one, as
    // below, does nothing.
    EXPECT_FALSE(doomed.IsActive() || later.IsActive() || SlideTo(5).IsActive());
    later.Complete();
}

TEST_F(TweenTest, CanBeKilledOrCompletedFromItsOwnCallbacks) {
    Tween tween = SlideTo(60).OnComplete(Note("killed"));
    // The callback holds a copy of the handle, and copies refer to the same tween. It is set in a
    // second statement because the handle must exist before it can be captured.
    tween.OnUpdate(Unowned([tween] { tween.Kill(); }));
    RunFor(2);
    // One frame of a sixtieth of a second has passed: 60 / 60 = 1. The value is written before the
    // update callback runs.
    EXPECT_NEAR(X(), 1, 0.01f);

    tween = SlideTo(60).OnComplete(Note("completed"));
    tween.OnUpdate(Unowned([tween] { tween.Complete(); }));
    Step(2);
    EXPECT_EQ(X(), 60);
    EXPECT_THAT(Notes, ElementsAre("completed"));
}

TEST_F(TweenTest, AFaultyCallbackIsLoggedAndHoldsUpNothing) {
    Log.ExpectError("broken");
    // The throw costs neither this tween its completion nor the next tween its turn, all within
    // one frame.
    SlideTo(10, 0).OnUpdate([] { throw std::runtime_error("broken"); }).OnComplete(Note("first"));
    Tween::Timer(0).OnComplete(Note("second"));
    Step();
    EXPECT_THAT(Notes, ElementsAre("first", "second"));
}

TEST_F(TweenTest, ARoutineWaitsForIt) {
    struct Mover : Component {
        Routine ThereAndBack() {
            co_await Tween::LocalMoveX(&Object(), 100, 0.5f);
            // This tween is created only after the first has ended, so its -50 counts from 100.
            co_await Tween::LocalMoveX(&Object(), -50, 0.5f).SetRelative();
        }
    };
    const Ref mover = Box->Add<Mover>();
    const Routine trip = mover->StartRoutine(mover->ThereAndBack());
    ASSERT_TRUE(WaitUntil([&] { return trip.IsDone(); }, 1.1));
    EXPECT_EQ(X(), 50);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnOnceItIsLetGo) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const Sequence sequence(Box);
    // The first slide fills 0 to 1, the interval 1 to 2 and the second slide 2 to 3. Join starts
    // the scaling along with that slide at 2, but the timer inserted at 0.5 has destroyed its
    // target by then, so "lost" is never noted and the sequence goes on without it.
    sequence.Append(SlideTo(100).OnComplete(Note("there")))
        .AppendInterval(1)
        .Append(SlideTo(50).SetRelative().OnStart(Note("on")))
        .Join(Tween::Scale(other, 2, 5).OnComplete(Note("lost")))
        .Insert(0.5, Tween::Timer(0).OnComplete(Bind(other, &SceneObject::Destroy)))
        .OnComplete(Note("end"))
        .Pause();
    RunFor(1);
    EXPECT_EQ(X(), 0);

    sequence.Play();
    RunFor(2.5);
    // Half of the relative 50 on top of the 100 reached before.
    EXPECT_NEAR(X(), 125, 0.01f);
    sequence.Complete();
    EXPECT_EQ(X(), 150);
    EXPECT_THAT(Notes, ElementsAre("there", "on", "end"));
}

TEST_F(TweenTest, ALoopedSequenceUndoesItsStepsAndRepeatsItsCallbacks) {
    const auto make = [&] {
        return Sequence(Box).Append(SlideTo(100)).AppendCallback(Note("half")).Append(SlideTo(300));
    };
    const Tween yoyo = make().SetLoops(Tween::kForever, LoopType::Yoyo);
    RunFor(3.5);
    // The second pass runs backwards from 2 to 4 seconds, so 3.5 shows the timeline at 0.5,
    // halfway through the first slide.
    EXPECT_NEAR(X(), 50, 0.01f);
    // An endless tween can be completed too; here it lands on 0, where the backward pass under way
    // would end.
    yoyo.Complete();
    EXPECT_EQ(X(), 0);

    Notes.clear();
    make().SetLoops(2);
    RunFor(2.5);
    // Half a second into the second loop. The first slide starts from 0 again, not from the 300
    // the first loop ended at.
    EXPECT_NEAR(X(), 50, 0.01f);
    RunFor(2);
    EXPECT_THAT(Notes, ElementsAre("half", "half"));
}

TEST_F(TweenTest, ASequenceKilledByOneOfItsStepsGoesNoFurther) {
    const Sequence sequence(Box);
    // Killing takes effect between two steps that are due at the same moment, so the second
    // callback is not called.
    sequence.AppendCallback(Unowned([sequence] { sequence.Kill(); })).AppendCallback(Note("next")).Append(SlideTo(9));
    RunFor(2);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(Notes, ElementsAre());
}

TEST_F(TweenTest, APathIsTravelledAtAnEvenSpeedFacingAhead) {
    const Vec3 waypoints[] = {{0, 0, 0}, {100, 0, 0}, {100, 300, 0}};
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        Box->SetPosition(Vec2(0));
        // The path is 100 + 300 = 400 long, so half the time covers 200: the first leg and 100 of
        // the second. Giving both legs equal time would put the box at y 0 instead.
        Tween::FollowPath(Box, waypoints, 1, {.Type = type, .Mode = PathMode::LookAhead}).SetEase(Ease::Linear);
        // The curved path only passes near the straight one, so it is held to a looser bound.
        const float slack = type == PathType::Linear ? 0.01f : 10;
        RunFor(0.5);
        EXPECT_NEAR(Box->Position().y, 100, slack);
        EXPECT_NEAR(Box->LocalAngle(), 90, slack);
        RunFor(0.5);
        EXPECT_EQ(Box->Position(), waypoints[2]);
    }
}

TEST_F(TweenTest, AShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    using Read = Vec3 (*)(const SceneObject&);
    const Read position = [](const SceneObject& box) { return box.LocalPosition(); };
    const Read scale = [](const SceneObject& box) { return box.LocalScale(); };
    struct Case {
        const char* Name;
        // The parameter type is written in full because the member's own name hides it inside this
        // struct.
        Tween (*Shake)(const Ref<SceneObject>&, Engine::Shake, float);
        Read Shaken;
        Read Still;
    };
    for (const Case& each : {Case{"position", &Tween::ShakePosition, position, scale},
                             Case{"scale", &Tween::ShakeScale, scale, position}}) {
        const Vec3 rest(40, 50, 3);
        Box->SetLocalPosition(rest);
        Box->SetLocalScale(rest);
        const Tween shake = each.Shake(Box, {.Strength = {5, 5, 0}}, 1);
        float widest = 0;
        ASSERT_TRUE(WaitUntil([&] {
            widest = std::max(widest, glm::distance(each.Shaken(*Box), rest));
            EXPECT_EQ(each.Still(*Box), rest) << each.Name;
            return !shake.IsActive();
        })) << each.Name;
        // The offset's length is what reaches 5; a full 5 on both axes at once would measure about
        // 7.07.
        EXPECT_NEAR(widest, 5, 0.01f) << each.Name;
        EXPECT_EQ(each.Shaken(*Box), rest) << each.Name;
    }
}

}  // namespace
}  // namespace Engine
