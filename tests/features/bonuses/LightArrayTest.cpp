/*
 * Builds two rows of bulbs, switches them through LightArrayComponent and checks how long the
 * animation takes, how bright the bulbs end up and which end events arrive. Make sets up the
 * lights and hooks their event to a list, Run switches them and measures game time until they
 * rest, and Intensities reads the bulbs back. The list belongs to the fixture, so it gathers the
 * events of all lights made in one test, in order.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "engine/objects/SceneObject.h"
#include "features/bonuses/LightArrayComponent.h"
#include "lobby/effects/ShaderOverlayConfigComponent.h"
#include "support/engine/EngineFixture.h"

namespace Features {
namespace {

using View::ShaderOverlayConfigComponent;

/// Two rows of bulbs on their own, as many as asked for.
class LightArray : public Testing::EngineFixture {
protected:
    Ref<LightArrayComponent> Make(int left, int right, float multiply = 1.8f) {
        const auto object = SceneObject::CreateDetached("Lights");
        const auto row = [&](const char* name, int bulbs) {
            const auto holder = SceneObject::Create(name, object);
            for (int bulb = 0; bulb < bulbs; ++bulb) {
                SceneObject::Create(fmt::format("Bulb{}", bulb), holder)->Add<ShaderOverlayConfigComponent>();
            }
            return holder;
        };
        const Ref<LightArrayComponent> lights = object->Add<LightArrayComponent>();
        lights->LeftConteiner = row("Left", left);
        lights->RightConteiner = row("Right", right);
        lights->Multiply = multiply;
        // The rows and the intensity are set while the object is still detached; only then does it
        // join the scene.
        object->SetParent(nullptr);
        lights->AnimationFinished.Add(Unowned([this](bool isLit) { finished.push_back(isLit); }));
        return lights;
    }

    /// Seconds until the running animation ends.
    double Run(LightArrayComponent& lights, bool lightUp) {
        const double start = Engine::Clock::GameTime();
        lights.SetActive(lightUp);
        // Ten seconds leave room for the slowest case below, which takes 4.
        EXPECT_TRUE(WaitUntil([&] { return !lights.IsAnimating(); }, 10));
        return Engine::Clock::GameTime() - start;
    }

    static std::vector<float> Intensities(const LightArrayComponent& lights) {
        std::vector<float> all;
        for (const auto& bulb : lights.Object().FindAllInChildren<ShaderOverlayConfigComponent>()) {
            all.push_back(bulb->Intensity());
        }
        return all;
    }

    std::vector<bool> finished;
};

TEST_F(LightArray, LightsRowByRowInTheTimeOfItsLongerRowAndGoesDarkAgain) {
    struct Case {
        int Left, Right;
        double Seconds;  // LightTime 2 is spread over the right row, and the event waits for both
    };
    // A bulb takes 2 s divided by the number on the right: with 10 and 5 that is 0.4 s, so the
    // left row needs 10 x 0.4 = 4 s. With 5 and 10 it is 0.2 s, and the right row ends last, after
    // 2 s.
    for (const auto& [left, right, seconds] : {Case{8, 8, 2}, {10, 5, 4}, {5, 10, 2}}) {
        SCOPED_TRACE(fmt::format("{} and {}", left, right));
        // The list still holds the events of the previous case.
        finished.clear();
        const Ref<LightArrayComponent> lights = Make(left, right);
        EXPECT_THAT(Run(*lights, true), testing::AllOf(testing::Ge(seconds), testing::Le(seconds * 1.1)));
        EXPECT_THAT(Intensities(*lights), testing::Each(1.8f));
        EXPECT_THAT(Run(*lights, false), testing::AllOf(testing::Ge(seconds), testing::Le(seconds * 1.1)));
        EXPECT_THAT(Intensities(*lights), testing::Each(0.0f));
        EXPECT_THAT(finished, testing::ElementsAre(true, false));
    }
}

TEST_F(LightArray, EndsAtOnceWhenTheBulbsAreAlreadyThere) {
    const Ref<LightArrayComponent> lights = Make(8, 8);
    // The bulbs start dark, so there is nothing to animate, yet the event still comes: it is the
    // first false in the list below.
    EXPECT_LE(Run(*lights, false), 2.0 / 60);
    Run(*lights, true);
    EXPECT_LE(Run(*lights, true), 2.0 / 60);
    EXPECT_THAT(finished, testing::ElementsAre(false, true, true));
}

TEST_F(LightArray, RefusesANonPositiveIntensityAndAnEmptyRowYetAlwaysEnds) {
    Log.ExpectError("Multiply must be above 0");
    Log.ExpectError("a row without bulbs");
    const Ref<LightArrayComponent> dim = Make(3, 3, 0);
    // The 0 passed to Make is refused and 1.8 stays in force.
    EXPECT_EQ(dim->Multiply, 1.8f);
    EXPECT_LT(Run(*dim, true), 3);

    const Ref<LightArrayComponent> oneSided = Make(0, 4);
    EXPECT_LT(Run(*oneSided, true), 3);
    const Ref<LightArrayComponent> none = Make(0, 0);
    EXPECT_LE(Run(*none, true), 2.0 / 60);
    EXPECT_THAT(finished, testing::ElementsAre(true, true, true));
}

}  // namespace
}  // namespace Features
