/*
 * Checks which boxes are reported as meeting and parting, to whom, and at what point of a frame.
 * Box makes an object with a collider and a Witness, and the witnesses write their meetings and
 * updates into one shared list. Overlaps are looked for during Step, not when a box is moved or
 * resized, so each change is followed by a Step before the list is read. Meetings empties the list
 * as it reads it, so each check covers what happened since the last.
 */
#include <gmock/gmock.h>

#include "engine/motion/Tween.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Triggers.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes down the meetings of its object, its updates, and lets a test act when it first meets another.
class Witness : public Component {
public:
    explicit Witness(Lines& lines, Callback<void(Witness&, BoxCollider&)> onEnter = {})
        : lines_(lines), onEnter_(std::move(onEnter)) {}

private:
    void OnUpdate() override { lines_.push_back(Object().Name() + " update"); }
    void OnLateUpdate() override { lines_.push_back(Object().Name() + " late"); }
    void OnTriggerEnter(BoxCollider& other) override {
        lines_.push_back(Object().Name() + " enter " + other.Object().Name());
        // The callback is optional, and it runs after the line is written, so what it causes is
        // listed later.
        if (onEnter_) onEnter_(*this, other);
    }
    void OnTriggerExit(BoxCollider& other) override {
        lines_.push_back(Object().Name() + " exit " + other.Object().Name());
    }

    Lines& lines_;
    Callback<void(Witness&, BoxCollider&)> onEnter_;
};

class Triggers : public Testing::EngineFixture {
protected:
    // The position is the centre: the default size of 10 reaches 5 to each side.
    Ref<SceneObject> Box(std::string name, Vec2 position, Vec2 size = Vec2(10),
                         Callback<void(Witness&, BoxCollider&)> onEnter = {}) {
        auto object = SceneObject::Create(std::move(name));
        object->SetLocalPosition(position);
        object->Add<BoxCollider>()->SetSize(size);
        object->Add<Witness>(lines_, std::move(onEnter));
        return object;
    }

    /// The meetings alone.
    Lines Meetings() {
        Lines meetings;
        for (std::string& line : std::exchange(lines_, {})) {
            // The spaces keep an object's name from being taken for a meeting.
            if (line.find(" enter ") != std::string::npos || line.find(" exit ") != std::string::npos)
                meetings.push_back(std::move(line));
        }
        return meetings;
    }

    Lines lines_;
};

TEST_F(Triggers, AreFoundOnceAFrameAfterTheRoutinesAndTweensAndBeforeTheLateUpdates) {
    const auto ship = Box("ship", {0, 0});
    Box("rock", {100, 0});
    Step();
    lines_.clear();

    // A tween without duration moves the ship within the coming frame. It then spans 90 to 100 and
    // overlaps the rock, which begins at 95, so the meeting shows that the search runs after the
    // tweens.
    Tween::Move(ship, Vec3(95, 0, 0), 0);
    Step();
    EXPECT_THAT(lines_, ElementsAre("ship update", "rock update", "ship enter rock", "rock enter ship", "ship late",
                                    "rock late"));
    lines_.clear();

    RunFor(1);
    EXPECT_THAT(Meetings(), IsEmpty()) << "a pair that stays together meets once";

    ship->SetLocalPosition(Vec2(-100, 0));
    Step();
    EXPECT_THAT(Meetings(), ElementsAre("ship exit rock", "rock exit ship"));
}

TEST_F(Triggers, FollowTheScaleTurnAndSizeOfTheirObjects) {
    const auto beam = Box("beam", {0, 0}, {10, 2});
    Box("above", {0, 20}, {2, 2});
    Step();
    EXPECT_THAT(Meetings(), IsEmpty());

    beam->SetLocalAngle(90);
    Step();
    EXPECT_THAT(Meetings(), IsEmpty()) << "a turned beam of 10 reaches y 5, not 19";

    // The scale stretches the beam along its own length, which now points up: half of 10 * 4 is
    // 20, past the other box's lower edge at 19.
    beam->SetLocalScale(Vec3(4, 1, 1));
    Step();
    EXPECT_THAT(Meetings(), ElementsAre("beam enter above", "above enter beam"));

    // Half of 1 * 4 is only 2, so a new size alone parts them.
    beam->Find<BoxCollider>()->SetSize({1, 2});
    Step();
    EXPECT_THAT(Meetings(), ElementsAre("beam exit above", "above exit beam"));
}

TEST_F(Triggers, SendEveryEnterOfAPassBeforeItsExits) {
    const auto ship = Box("ship", {0, 0});
    Box("left", {-8, 0});
    Box("right", {30, 0});
    Step();
    Meetings();

    // The ship now spans 17 to 27, which reaches the right box at 25 and leaves the left one,
    // which ends at -3, within a single search.
    ship->SetLocalPosition(Vec2(22, 0));
    Step();
    EXPECT_THAT(Meetings(), ElementsAre("ship enter right", "right enter ship", "ship exit left", "left exit ship"));
}

/// What the second of three overlapping boxes does to itself when it first meets the first.
struct Departure {
    const char* Name;
    // A plain function pointer, so the actions below cannot capture anything and work on the
    // object they are given.
    void (*Act)(SceneObject& self);
    Lines Expected;
};

class TriggersInACallback : public Triggers, public testing::WithParamInterface<Departure> {};

TEST_P(TriggersInACallback, GiveTheDepartedItsExitsAndNoFurtherEnters) {
    const Departure& departure = GetParam();
    // With centres at 0, 2 and 4 and a size of 10, all three boxes overlap one another. Were b to
    // stay, it would meet c as well.
    Box("a", {0, 0});
    Box("b", {2, 0}, Vec2(10), Unowned([&](Witness& self, BoxCollider&) { departure.Act(self.Object()); }));
    Box("c", {4, 0});
    Step();
    EXPECT_EQ(Meetings(), departure.Expected);
    // The exits have been sent already and must not be repeated in the next frame.
    Step();
    EXPECT_THAT(Meetings(), IsEmpty());
}

// The box is out of play immediately, so its exits come before a and c meet.
const Lines kAtOnce{"a enter b", "b enter a", "a exit b", "b exit a", "a enter c", "c enter a"};
// The box lives until the frame ends, so its exits wait until a and c have met. It still gets no
// meeting with c, since it is already marked to go.
const Lines kAtTheEndOfThePass{"a enter b", "b enter a", "a enter c", "c enter a", "a exit b", "b exit a"};

INSTANTIATE_TEST_SUITE_P(
    Departures, TriggersInACallback,
    testing::Values(
        Departure{"DestroyedNow", [](SceneObject& self) { self.DestroyNow(); }, kAtOnce},
        Departure{"Deactivated", [](SceneObject& self) { self.SetActive(false); }, kAtOnce},
        Departure{"ColliderDisabled", [](SceneObject& self) { self.Find<BoxCollider>()->SetEnabled(false); }, kAtOnce},
        Departure{"DestroyedAtTheEndOfTheFrame", [](SceneObject& self) { self.Destroy(); }, kAtTheEndOfThePass},
        Departure{"ParentDestroyedAtTheEndOfTheFrame",
                  [](SceneObject& self) {
                      const auto parent = SceneObject::Create("parent");
                      self.SetParent(parent);
                      // The box itself is never told to go; being under a parent that is marked
                      // must count the same.
                      parent->Destroy();
                  },
                  kAtTheEndOfThePass}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Triggers, NeverSeeAPairThatMeetsAndGoesWithinOneFrame) {
    Box("ship", {0, 0});
    Step();
    // Still alive during the coming search, but already marked to go, so it does not meet the
    // ship.
    Box("flash", {0, 0})->Destroy();
    Box("spark", {0, 0})->DestroyNow();
    Step();
    Step();
    EXPECT_THAT(Meetings(), IsEmpty());
}

TEST_F(Triggers, TellOnlyTheComponentsThatRun) {
    const auto ship = Box("ship", {0, 0});
    ship->Find<Witness>()->SetEnabled(false);
    Box("rock", {0, 0});
    Step();
    // The ship's witness is disabled and hears nothing, but its collider still takes part: the
    // rock is told, and the ship is still listed as touching one box.
    EXPECT_THAT(Meetings(), ElementsAre("rock enter ship"));
    // The engine's class has to be qualified here because the fixture has the same name.
    EXPECT_THAT(Service<Engine::Triggers>().Touching(*ship->Find<BoxCollider>()), testing::SizeIs(1));
}

}  // namespace
}  // namespace Engine
