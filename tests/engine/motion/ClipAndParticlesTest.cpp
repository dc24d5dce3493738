/*
 * Plays animation clips and particle effects from the FixtureMotion scene and checks what they
 * show after a given stretch of game time. SetUp loads that scene and On fetches a component by
 * its object's name, so many expected numbers rest on values stored in the scene. RunFor takes
 * seconds and Step takes frames, and the two add up: a check depends on all the time run above it.
 */
#include <gmock/gmock.h>

#include "engine/base/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Particles.h"
#include "engine/motion/PoseLayer.h"
#include "engine/reflect/JsonMapping.h"
#include "support/engine/EngineFixture.h"

namespace Engine {
namespace {

class EffectTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadScene("FixtureMotion");
    }

    template <class T>
    static Ref<T> On(std::string_view name) {
        return FindObject(name)->Find<T>();
    }
};

TEST_F(EffectTest, AClipPosesItsTreeHoldsItsEndAndStopsWithoutATrace) {
    const Ref player = On<ClipPlayer>("Figure");
    const Ref arm = On<SpriteRenderer>("Arm");
    EXPECT_FALSE(player->Play("dance"));
    ASSERT_TRUE(player->Play("wave"));
    RunFor(0.5);
    // Halfway from the rest x of 10 to the end x of 50.
    EXPECT_NEAR(arm->Object().LocalPosition().x, 30, 0.01f);
    EXPECT_NEAR(arm->Object().LocalAngle(), 20, 0.01f);
    EXPECT_NEAR(arm->Color.R, 0.5f, 0.01f);
    EXPECT_EQ(arm->Sprite.Name(), "icons/gem");
    EXPECT_TRUE(FindObject("Spark"));

    RunFor(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(arm->Object().LocalPosition(), Vec3(50, -20, 0));

    // The end pose is held after the clip has run out; Stop is what restores the rest values and
    // takes Spark away.
    player->Stop();
    EXPECT_EQ(arm->Object().LocalPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(arm->Color, Color().WithAlpha(0.8f));
    EXPECT_EQ(arm->Sprite.Name(), "icons/star");
    EXPECT_FALSE(FindObject("Spark"));
}

TEST_F(EffectTest, AClipFadesInWhileWhatItLeavesAloneFadesBackToRest) {
    const Ref player = On<ClipPlayer>("Figure");
    const Ref arm = On<SpriteRenderer>("Arm");
    player->Play("wave");
    RunFor(2);
    player->PlayAs("vanish", false, 1);
    // Halfway through the fade, x has gone half the way from the held 50 back to its rest of 10,
    // while alpha has dropped from 0.8 to 0.4.
    RunFor(0.5);
    EXPECT_NEAR(arm->Color.A, 0.4f, 0.01f);
    EXPECT_NEAR(arm->Object().LocalPosition().x, 30, 0.01f);
}

TEST_F(EffectTest, AnIdleClipLoopsOverWhateverElseScalesItsObject) {
    const Ref pulsar = FindObject("Pulsar");
    Step(179);
    EXPECT_NEAR(pulsar->LocalScale().x, 6, 0.01f);

    PoseLayer press(pulsar);
    // The layer multiplies what the clip shows, 6 * 0.5 = 3, and does not replace it.
    press.Show({.Scale = Vec2(0.5f)});
    RunFor(2);
    EXPECT_NEAR(pulsar->LocalScale().x, 3, 0.01f);

    // A scale set while the clip runs becomes the new rest value, so 10 is what remains once the
    // layer is emptied and the object goes inactive.
    pulsar->SetLocalScale(Vec3(10));
    RunFor(0.5);
    press.Show({});
    pulsar->SetActive(false);
    EXPECT_EQ(pulsar->LocalScale(), Vec3(10));
}

TEST_F(EffectTest, AMistakeInAClipIsNamed) {
    const std::pair<const char*, const char*> cases[] = {{R"({"Arm.Hue": {"0": 1}})", "cannot animate 'Hue'"},
                                                         {R"({"X": {"0": "1 OutBak"}})", "'OutBak' is not a number"},
                                                         {R"({"X": {"0": "1 2"}})", "expected 1 value"},
                                                         {R"({"X": {"1": 0, "0.5": 1}})", "in order of time"},
                                                         {R"({"X": [0, 1]})", "need the clip's Duration"},
                                                         {R"({"X": {}})", "needs a key"}};
    for (const auto& [tracks, message] : cases) {
        const Json clip = {{"Tracks", Json::parse(tracks)}};
        EXPECT_THAT([&] { FromJson<Clip>(clip); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
    }

    // A missing target does not make Play throw; it is logged while the clip plays.
    Log.ExpectError("animates 'Arm', which is not there");
    const Ref armless = SceneObject::Create("Armless")->Add<ClipPlayer>();
    armless->Clips["vanish"] = On<ClipPlayer>("Figure")->Clips.at("vanish");
    armless->Play("vanish");
    Step();
}

TEST_F(EffectTest, AnEffectEmitsForItsDurationAndEndsWithItsLastParticle) {
    const Ref fountain = On<Particles>("Fountain");
    int ends = 0;
    fountain->OnEnded.Add(Unowned([&] { ++ends; }));
    EXPECT_EQ(fountain->Count(), 5);
    RunFor(1.5);
    EXPECT_EQ(fountain->Count(), 65);
    Screenshot("particles");

    // The effect is still there at 5 seconds and gone by 5.3, and its component dies with it,
    // hence the false Ref.
    RunFor(3.5);
    EXPECT_FALSE(fountain->HasEnded());
    RunFor(0.3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fountain);
}

TEST_F(EffectTest, APrewarmedEffectStartsFullAndLeavesTheGamesDrawsAlone) {
    EXPECT_NEAR(On<Particles>("Stars")->Count(), 80, 2);
    int draws = 0;
    // Counts the game's draws while yielding 0. It goes in after the scene has loaded, so it
    // watches the ten seconds of emission, not the prewarming.
    Random::Replace(Unowned([&] { return ++draws * 0.0; }));
    RunFor(10);
    EXPECT_NEAR(On<Particles>("Stars")->Count(), 80, 2);
    EXPECT_EQ(draws, 0);
}

TEST_F(EffectTest, ATrailStaysWhereItWasLaid) {
    const Ref comet = On<Particles>("Comet");
    comet->Object().SetPosition(Vec2(300, 0));
    Step(2);
    // The left edge stays at -5 though the comet now stands at 300; particles tied to their object
    // would have moved along.
    EXPECT_NEAR(comet->WorldBounds().Min.x, -5, 0.01f);

    comet->Object().SetLocalAngle(180);
    Step(2);
    EXPECT_NEAR(comet->WorldBounds().Min.x, -5, 0.01f);
}

}  // namespace
}  // namespace Engine
