/*
 * Checks when animations start, stop and report completion, first for single components and then
 * for an animator that shows several of them for one Show value. The objects come from the
 * FixtureAnimations scene, and tests look them up by name. Watch counts completions, while
 * AnimatorTest collects the completed values in order. Game time moves only through RunFor and
 * Step, and the fractions are chosen to land just before or just after a limit.
 */
#include <gmock/gmock.h>

#include "core/animation/AbstractGameAnimator.h"
#include "core/animation/SkeletalAnimation.h"
#include "engine/reflect/ClassTable.h"
#include "support/GameFixture.h"

namespace Core {
namespace {

using testing::ElementsAre;

// Unused has no animation at all, none of the items of Hopeless can start, and in Mixed the last
// one can't.
BOOST_DEFINE_ENUM_CLASS(Show, Win, Mixed, Hopeless, Unused)
using ShowAnimator = AbstractGameAnimator<BaseGameAnimationItem<Show>, Show>;

// Hidden objects are searched too, since the animator keeps its items inactive until their turn.
// The result is used unchecked, so the name must be in the scene.
template <class T = BaseAnimationComponent>
Ref<T> On(std::string_view name) {
    return Engine::FindObject(name, Engine::Search::IncludeInactive)->Find<T>();
}

class AnimationTest : public Testing::LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // Registered before the scene is loaded, because the scene names this class for one of its
        // components.
        Engine::Service<Engine::ClassTable>().Add<ShowAnimator>("ShowAnimator");
        LoadScene("FixtureAnimations");
    }

    Ref<BaseAnimationComponent> Watch(std::string_view name) {
        const Ref animation = On(name);
        animation->OnAnimationCompleted.Add(Unowned([this, animation] {
            // By the time the event fires the animation must already count as ended, so that a
            // listener can play it again.
            EXPECT_FALSE(animation->IsAnimating());
            ++Completions;
        }));
        return animation;
    }

    static float X(std::string_view name) { return On(name)->Object().LocalPosition().x; }

    int Completions = 0;
};

// The limit is 1.5 from the first play: nothing at 1.45, completed at 1.55. The play at 1 neither
// restarts the count nor adds a timer; one left behind would fire at 2.5, which is 0.95 after the
// third play and so within the 1.4 watched.
TEST_F(AnimationTest, ATimerCompletesOnceCountingFromTheFirstPlay) {
    const Ref timer = Watch("Timer");
    timer->Play();
    RunFor(1);
    timer->Play();
    RunFor(0.45);
    EXPECT_EQ(Completions, 0);
    RunFor(0.1);
    EXPECT_EQ(Completions, 1);

    timer->Play();
    RunFor(1.4);
    EXPECT_EQ(Completions, 1) << "the second play must leave no timer behind";
}

TEST_F(AnimationTest, AStoppedHiddenLoopingOrUnlimitedPlayNeverCompletes) {
    const Ref timer = Watch("Timer");
    timer->Play();
    timer->Stop();
    RunFor(2);

    timer->Play();
    // Hiding the object ends the play, and showing it again does not resume it.
    timer->Object().SetActive(false);
    timer->Object().SetActive(true);
    EXPECT_FALSE(timer->IsAnimating());

    // A loop runs on past its limit of 1, and a limit of 0 means no limit. Both are watched for 2.
    for (const auto& [limit, loop] : {std::pair(1.f, true), std::pair(0.f, false)}) {
        timer->TimeLimit = limit;
        timer->IsLoop = loop;
        timer->Play();
        RunFor(2);
        EXPECT_TRUE(timer->IsAnimating());
    }
    EXPECT_EQ(Completions, 0);
}

TEST_F(AnimationTest, AClipWaitsToBePlayedAndIsRewoundAtItsTimeLimit) {
    const Ref pulse = Watch("Pulse");
    const auto scale = [&] { return pulse->Object().LocalScale().x; };
    RunFor(0.5);
    EXPECT_EQ(scale(), 1);

    pulse->TimeLimit = 1;
    ASSERT_TRUE(pulse->Play());
    RunFor(0.5);
    // Halfway to the limit the scale has grown by half. After the limit it is back at 1, so the
    // clip is rewound and not left at its last pose.
    EXPECT_NEAR(scale(), 1.5f, 0.01f);
    RunFor(0.6);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(scale(), 1);
}

TEST_F(AnimationTest, AFigurePlaysItsFirstClipFadesToAnotherAndIgnoresUnknownNames) {
    const Ref card = On<SkeletalAnimation>("Card");
    // An unknown name neither starts the figure nor moves it.
    card->PlayByName("dance");
    EXPECT_FALSE(card->IsAnimating());
    EXPECT_EQ(X("Card"), 0);

    ASSERT_TRUE(card->Play());
    EXPECT_EQ(X("Card"), 100);
    // PlayByName fades, so after 0.1 the figure is still on its way at 140. PlayOnce jumps
    // straight to the pose of "open" and leaves the selected clip as it was.
    card->PlayByName("close");
    RunFor(0.1);
    EXPECT_NEAR(X("Card"), 140, 0.01f);
    card->PlayOnce("open");
    EXPECT_EQ(X("Card"), 100);
    EXPECT_EQ(card->SelectedAnim(), "close");
    card->Stop();
    EXPECT_EQ(X("Card"), 0);

    EXPECT_FALSE(On("Broken")->Play());
    EXPECT_FALSE(On("Broken")->IsAnimating());
}

class AnimatorTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        Icon = On<ShowAnimator>("Icon");
        Icon->SetEnabled(true);
        Icon->OnAnimationCompleted.Add(Unowned([this](Show show) { Completed.push_back(show); }));
        // Gives the animator a step to take up being enabled before a test plays anything.
        Step();
    }

    // Names come in child order, which the ordered comparisons rely on.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& child : Icon->Object().Children()) {
            if (child->IsActive()) names.push_back(child->Name());
        }
        return names;
    }

    Ref<ShowAnimator> Icon;
    std::vector<Show> Completed;
};

// Win lasts 3. The second play comes at 1.9 and must not restart it: the last item is still shown
// at 2.8 and completion has come by 3.1, not at 4.9. The further 5 would reveal a second
// completion.
TEST_F(AnimatorTest, ShowsEachItemForItsTimeAndCompletesOnceAfterTheLast) {
    EXPECT_EQ(Icon->GetPlayTime(Show::Win), 3);
    EXPECT_FALSE(Icon->HasAnimation(Show::Unused));
    EXPECT_THAT(Shown(), ElementsAre());

    Icon->Play(Show::Win, false);
    RunFor(0.75);
    EXPECT_THAT(Shown(), ElementsAre("Timer", "Pulse"));
    RunFor(1.15);
    Icon->Play(Show::Win, false);
    RunFor(0.9);
    EXPECT_THAT(Shown(), ElementsAre("Card"));
    EXPECT_THAT(Completed, ElementsAre());
    RunFor(0.3);
    EXPECT_THAT(Completed, ElementsAre(Show::Win));
    RunFor(5);
    EXPECT_THAT(Completed, ElementsAre(Show::Win));
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(AnimatorTest, StoppingOrDisablingHidesEverythingAndCancelsDelayedStarts) {
    // Disabling comes last, since nothing enables the animator again. The checks run until 5.25
    // after the play, well past the 3 at which it would have completed.
    const std::function<void()> endings[] = {[&] { Icon->Stop(Show::Win); }, [&] { Icon->SetEnabled(false); }};
    for (const auto& end : endings) {
        Icon->Play(Show::Win, false);
        RunFor(0.75);
        end();
        RunFor(0.5);
        EXPECT_THAT(Shown(), ElementsAre());
        RunFor(4);
        EXPECT_THAT(Completed, ElementsAre());
    }
}

TEST_F(AnimatorTest, APlayCompletesEvenIfItsLastItemOrAllOfThemCannotStart) {
    Icon->Play(Show::Hopeless, false);
    // Even if nothing can start, completion waits for the next step and is not reported from
    // inside Play.
    EXPECT_THAT(Completed, ElementsAre());
    Step();
    EXPECT_THAT(Completed, ElementsAre(Show::Hopeless));

    Icon->Play(Show::Mixed, false);
    RunFor(3.1);
    EXPECT_THAT(Completed, ElementsAre(Show::Hopeless, Show::Mixed));
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(AnimatorTest, ALoopingOrEmptyPlayNeverCompletes) {
    Icon->Play(Show::Win, true);
    Icon->Play(Show::Hopeless, true);
    Icon->Play(Show::Unused, false);
    RunFor(5);
    // After 5, past the play time of 3, all items of the looping play are still shown: a loop does
    // not hide them when their time is over.
    EXPECT_THAT(Shown(), ElementsAre("Timer", "Pulse", "Card"));
    EXPECT_THAT(Completed, ElementsAre());
}

}  // namespace
}  // namespace Core
