/*
 * Checks when scene objects and their components get their hooks, how long they live, and how
 * their transforms behave under parents. Probe writes a line for each hook and can run a test's
 * action inside a chosen one; Make adds such a probe to a new object, and the probes of a test
 * share the fixture's list. Tests usually run a Step to get the start hooks over with, call Taken
 * to empty the list, and then compare the exact lines that follow. Hooks run inside the calls that
 * cause them or inside Step, so the order of statements matters.
 */
#include <gmock/gmock.h>

#include "engine/content/Scenes.h"
#include "engine/device/Jobs.h"
#include "engine/motion/Tween.h"
#include "engine/objects/Routine.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down its hooks, and lets a test act inside one of them.
class Probe : public Component {
public:
    // The list is held by reference and must outlive the probe.
    explicit Probe(Lines& lines, std::string when = "", Callback<void(Probe&)> action = {})
        : lines_(lines), when_(std::move(when)), action_(std::move(action)) {}

private:
    void Note(const std::string& hook) {
        // The line goes in before the action runs, so whatever the action causes is listed after
        // its hook.
        lines_.push_back(Object().Name() + " " + hook);
        if (hook == when_) action_(*this);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    // Tied to the name, so that a test can have an object created later yet updated before older
    // ones.
    bool UpdatesFirst() const override { return Object().Name() == "timers"; }

    Lines& lines_;
    std::string when_;
    Callback<void(Probe&)> action_;
};

class Objects : public Testing::EngineFixture {
protected:
    Ref<SceneObject> Make(std::string name, const Ref<SceneObject>& parent = nullptr) {
        auto object = SceneObject::Create(std::move(name), parent);
        object->Add<Probe>(lines_);
        return object;
    }

    Lines Taken() { return std::exchange(lines_, {}); }

    Lines lines_;
};

TEST_F(Objects, RunTheirHooksInTheOrderOfAFrame) {
    SceneObject::Create("a")->Add<Probe>(lines_, "update", Unowned([&](Probe&) { Make("new"); }));
    Make("timers");
    EXPECT_THAT(Taken(), ElementsAre("a create", "a enable", "timers create", "timers enable"));

    Step();
    // Start hooks keep the order of creation, while updates and late updates put timers first. An
    // object made during an update is started and gets its late update in the same frame, but has
    // to wait a frame for its first update.
    EXPECT_THAT(Taken(), ElementsAre("a start", "timers start", "timers update", "a update", "new create", "new enable",
                                     "new start", "timers late", "a late", "new late"));
}

// The note is passed by value because it is used only after the wait, when the caller's argument
// has gone.
Routine NoteAfter(Lines* lines, bool endOfFrame, std::string note) {
    if (endOfFrame) {
        co_await EndOfFrame();
    } else {
        co_await NextFrame();
    }
    lines->push_back(std::move(note));
}

TEST_F(Objects, LiveAFrameInItsStages) {
    bool armed = false;
    const auto doomed = Make("doomed");
    const auto host = Make("host");
    const auto act = [&](Probe&) {
        // Keeps the first frame quiet, so that the start hooks are done before the frame under
        // test.
        if (!armed) return;
        if (Service<Input>().KeyWentDown(Key::Escape)) lines_.push_back("key seen");
        doomed->Destroy();
        Service<Scenes>().Load("Slot_Empty");
    };
    SceneObject::Create("actor")->Add<Probe>(lines_, "update", Unowned(act));
    const auto arrive = [&](Probe&) {
        if (armed) Make("latecomer");
    };
    SceneObject::Create("late")->Add<Probe>(lines_, "late", Unowned(arrive));
    Step();
    Taken();

    armed = true;
    Service<Jobs>().Run([] {}, Unowned([&] { lines_.push_back("job done"); }));
    host->Find<Probe>()->StartRoutine(NoteAfter(&lines_, true, "end of frame"));
    host->Find<Probe>()->StartRoutine(NoteAfter(&lines_, false, "routine"));
    Tween::Timer(0).OnComplete(Unowned([&] { lines_.push_back("first tween"); }));
    Tween::Timer(0).OnComplete(Unowned([&] { lines_.push_back("second tween"); }));
    // Pushed before the frame begins, and seen by the updates within it.
    Service<Input>().Push(KeyPressed{Key::Escape});
    Step();

    // The job reports before the updates; routines and then tweens, in the order they were made,
    // come between updates and late updates. The latecomer, made during the last late update, is
    // started but gets no late update of its own. Destruction waits for the end of the frame:
    // first the doomed object, then the rest of the scene that is being replaced.
    EXPECT_THAT(Taken(),
                ElementsAre("job done", "doomed update", "host update", "actor update", "key seen", "late update",
                            "routine", "first tween", "second tween", "doomed late", "host late", "actor late",
                            "late late", "latecomer create", "latecomer enable", "latecomer start", "end of frame",
                            "doomed disable", "doomed destroy", "host disable", "host destroy", "actor disable",
                            "actor destroy", "late disable", "late destroy", "latecomer disable", "latecomer destroy"));
    // The memory of all that died goes last, after the scene load.
    EXPECT_THROW(doomed->Name(), std::logic_error);
    EXPECT_THROW(host->Name(), std::logic_error);
}

TEST_F(Objects, SleepUnderAnInactiveParentUntilMovedOut) {
    const auto shelf = SceneObject::Create("shelf");
    shelf->SetActive(false);
    const auto icon = Make("icon", shelf);
    // Never awake, so it goes without any hook, not even destroy.
    Make("unused", shelf)->DestroyNow();
    Step();
    EXPECT_THAT(Taken(), IsEmpty());
    // Objects asleep under an inactive parent are not found by name.
    EXPECT_FALSE(FindObject("icon"));

    // The first move out brings create and enable at once, and the move back brings disable. The
    // start hook waits for a frame in which the icon is awake, so it comes only after the second
    // move out.
    icon->SetParent(nullptr);
    icon->SetParent(shelf);
    Step();
    icon->SetParent(nullptr);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("icon create", "icon enable", "icon disable", "icon enable", "icon start",
                                     "icon update", "icon late"));
}

TEST_F(Objects, DestroyedFromTheirOwnHookStayUsableUntilTheFrameEnds) {
    const auto popup = SceneObject::Create("popup");
    popup->Add<Probe>(lines_, "update", Unowned([&](Probe& self) {
                          self.Object().DestroyNow();
                          // The second call must do nothing: each object gets its disable and
                          // destroy hooks once.
                          self.Object().DestroyNow();
                          // The Ref tests false at once, yet still reaches the object until the
                          // frame ends, so a hook can finish its work.
                          EXPECT_FALSE(popup);
                          EXPECT_EQ(popup->Name(), "popup");
                      }));
    Make("child", popup);
    Taken();

    Step();
    // The child has been started but loses its update. The whole tree is disabled before any of it
    // is destroyed, parents first.
    EXPECT_THAT(Taken(), ElementsAre("popup start", "child start", "popup update", "popup disable", "child disable",
                                     "popup destroy", "child destroy"));
    EXPECT_THROW(popup->Name(), std::logic_error);
    // An empty Ref throws the same error as one whose object has gone.
    EXPECT_THROW(Ref<SceneObject>()->Name(), std::logic_error);
}

TEST_F(Objects, MayCreateAndDestroyOthersWhileBeingDestroyed) {
    const auto parent = Make("parent");
    const auto child = SceneObject::Create("child", parent);
    Ref<SceneObject> heir;
    child->Add<Probe>(lines_, "destroy", Unowned([&](Probe&) {
                          // Inside its own destroy hook the object still counts as alive.
                          EXPECT_TRUE(child);
                          heir = SceneObject::Create("heir");
                          // Added to an object that is already going, so it must go as well.
                          SceneObject::Create("stillborn", child);
                          // Destroys the parent from within the destruction of its child, which
                          // must neither repeat the child's hook nor spare the parent.
                          parent->DestroyNow();
                      }));

    child->Destroy();
    // Destroy only marks the object; it stays alive until the frame ends.
    EXPECT_TRUE(child);
    Step();
    EXPECT_FALSE(parent);
    EXPECT_THAT(Service<World>().Root().Children(), ElementsAre(heir));
}

TEST_F(Objects, GoWithTheSceneUnlessKept) {
    const auto kept = Make("kept");
    kept->KeepAcrossScenes();
    // Makes a new object while the scene is being cleared, and that one has to be cleared too.
    SceneObject::Create("plain")->Add<Probe>(lines_, "destroy", [](Probe&) { SceneObject::Create("latecomer"); });

    Service<World>().ClearScene();
    EXPECT_THAT(Service<World>().Root().Children(), ElementsAre(kept));
}

TEST_F(Objects, GoOnAfterAHookThrows) {
    SceneObject::Create("faulty")->Add<Probe>(lines_, "start", [](Probe&) { throw std::runtime_error("boom"); });
    Make("sound");
    // The log names the object whose hook threw, and the other objects carry on with their frame.
    Log.ExpectError("on faulty: boom");
    Step();
    EXPECT_THAT(Taken(), testing::Contains("sound update"));
}

TEST_F(Objects, AreFrozenByAPause) {
    Make("a");
    Step();
    Taken();
    Runtime().SetPaused(true);
    // This frame brings no update or late update; the hooks for pause and resume are all that is
    // heard.
    Step();
    Runtime().SetPaused(false);
    EXPECT_THAT(Taken(), ElementsAre("a pause", "a resume"));
}

TEST_F(Objects, KeepTheirPlaceInTheWorldUnderANewParent) {
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalPosition(Vec2(100, 0));
    parent->SetLocalAngle(90);
    parent->SetLocalScale(Vec3(2));
    const auto child = SceneObject::Create("child");
    child->SetPosition(Vec2(100, 50));

    child->SetParent(parent);
    // The child lies (0, 50) from its parent. Turning that back by 90 degrees gives (50, 0), and
    // halving it for the scale of 2 gives (25, 0). Its world angle and size stay too, so 10 along
    // its x axis is still 10 in the world.
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(25, 0, 0)), 1e-3f);
    EXPECT_LT(glm::distance(child->ToWorld({10, 0, 0}), Vec3(110, 50, 0)), 1e-3f);

    // A scale of 0 draws the child onto its parent's position and cannot be undone by division.
    // Placing the child then has to give a local position of 0, not infinity, and leave its local
    // scale at 0.5.
    parent->SetLocalScale(Vec3(0));
    EXPECT_EQ(child->Position(), Vec3(100, 0, 0));
    child->SetPosition(Vec2(5, 5));
    child->SetParent(parent);
    EXPECT_EQ(child->LocalPosition(), Vec3(0));
    EXPECT_EQ(child->LocalScale(), Vec3(0.5f));
}

TEST_F(Objects, PointTheirXAxisAlongAWorldDirectionUnderATurnedParent) {
    const auto parent = SceneObject::Create("parent");
    parent->SetLocalAngle(30);
    const auto child = SceneObject::Create("child", parent);

    // The length of the direction does not count, and the parent's 30 degrees are made up for: the
    // child's own angle becomes -120 to face -90 in the world.
    child->PointXAxisAlong({0, -2});
    EXPECT_NEAR(child->WorldRotation().z, -90, 1e-3f);
    EXPECT_LT(glm::distance(child->ToWorld({1, 0, 0}) - child->Position(), Vec3(0, -1, 0)), 1e-3f);

    child->PointXAxisAlong({0, 0});
    EXPECT_NEAR(child->WorldRotation().z, -90, 1e-3f) << "no direction leaves it as it was";
}

}  // namespace
}  // namespace Engine
