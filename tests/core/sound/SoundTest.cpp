/*
 * Tests the sound manager, the sets of sounds that register their fields with it, and the
 * components that load or play clips in a scene. One fixture makes a manager on its own with two
 * music tracks, the other uses the manager of a running game. Tests of music keep references to
 * voices, so that a track can still be checked after another has become the current one. Fades
 * move on frame by frame as RunFor passes, so levels in the middle of a fade are compared with a
 * tolerance.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/sound/PlaySfxComponent.h"
#include "core/sound/SoundLoader.h"
#include "core/sound/SoundManager.h"
#include "core/sound/SoundsLoaderController.h"
#include "engine/content/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/reflect/JsonMapping.h"
#include "support/GameFixture.h"

namespace Core {
namespace {

using enum SoundInterruptType;
using Engine::Voice;
using testing::ElementsAre;

constexpr float kTolerance = 0.03f;

SoundClip Clip(std::string_view path) {
    return Engine::Resources::Load<Engine::AudioClip>(path);
}

/// A sound manager on its own, with two tracks.
class Mixing : public Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Manager = SceneObject::Create("SoundManager")->Add<SoundManager>();
        Manager->AddClips({}, {{"first", Clip("vivudar/VivudarTheme")}, {"second", Clip("vivudar/VivudarFreespins")}});
        Manager->SetMusicVolume(1);
    }

    Voice& CrossFade(std::string_view track, float seconds, float level = 1) {
        // With zero seconds the change is complete at once, which tests use to set up a first
        // track.
        Manager->DoMusicCrossFade(track, seconds, level, 0);
        return Manager->GetPlayingMusicSource();
    }

    /// Stops the effect, and tells how many voices had it.
    int StopAndCount(std::string_view name) {
        int count = 0;
        // Each stopped voice drops out of the search, so the next lookup finds another copy, until
        // none is left.
        for (; const Ref<Voice> voice = Manager->GetPlayingSfxSource(Manager->GetSfxByName(name)); ++count)
            voice->Stop();
        return count;
    }

    Ref<SoundManager> Manager;
};

TEST_F(Mixing, EverySharedIdHasAClipOfItsOwn) {
    using namespace Sounds;
    for (const auto id :
         {DefaultBtnSfx, CoinsPopupSfx, GemsPopupSfx, BonusBtnDownSfx, BonusBtnUpSfx, SwitchSfx, FireworksSfx}) {
        EXPECT_TRUE(Manager->GetSfxByName(id)) << id;
    }
    EXPECT_TRUE(Manager->FindMusicByName(LobbyMusic));
}

TEST_F(Mixing, AnInexactNamePlaysAnyClipThatContainsItAndAnEmptyOneNothing) {
    std::map<std::string, std::set<std::string>> heard;
    // The pick is random. If it is even, the chance that 30 rounds miss one of two clips is 2 in
    // 2^30.
    for (int round = 0; round < 30; ++round) {
        for (const char* request : {"Coin", "Coins", "Nothing", ""}) {
            Manager->PlaySfx(request);
            for (const auto& [name, clip] : Manager->SfxClips) {
                // An entry is made when something is heard, so requests that play nothing must be
                // absent from the result.
                if (Manager->SfxIsPlaying(clip)) heard[request].insert(name);
            }
            // Without this, a clip still sounding would be credited to the next request as well.
            Manager->StopAllSfx();
        }
    }
    // "Coin" is no clip's name and may give either match. "Coins" is one exactly, so CoinsCount is
    // never picked for it.
    EXPECT_EQ(heard, (decltype(heard){{"Coin", {"Coins", "CoinsCount"}}, {"Coins", {"Coins"}}}));
}

TEST_F(Mixing, TheNinthEffectCutsOffTheFirstAndAnEmptyPoolPlaysNothing) {
    Manager->PlaySfx("Gems");
    // With Gems this makes nine effects for eight voices, so the last one takes the voice of the
    // oldest.
    for (int i = 0; i < 8; ++i) Manager->PlaySfx("Coins");
    EXPECT_FALSE(Manager->SfxIsPlaying("Gems"));
    EXPECT_EQ(StopAndCount("Coins"), 8);

    Manager->SetAudioPoolSize(0);
    Manager->PlaySfx("Coins");
    EXPECT_FALSE(Manager->SfxIsPlaying("Coins"));
}

TEST_F(Mixing, TheInterruptTypeDecidesWhatStopsAndWhatStarts) {
    // Copies and Others count the voices of Gems and fireworks after Gems is asked for again.
    // Restarts tells whether that request started a voice of its own. The value 9 is no enumerator
    // and must act like DontInterrupt.
    const struct {
        SoundInterruptType Type;
        int Copies;
        int Others;
        bool Restarts;
    } cases[] = {{DontCare, 2, 1, true},
                 {Interrupt, 1, 0, true},
                 {DontInterrupt, 1, 1, false},
                 {DontInterruptButInterruptOthers, 1, 0, false},
                 {SoundInterruptType(9), 1, 1, false}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(static_cast<int>(expected.Type));
        Manager->PlaySfx("Gems");
        Manager->PlaySfx("fireworks");
        const auto play = [&] {
            // "fire" is just a part of "fireworks", so the list takes inexact names. Gems is on
            // the list too, yet DontInterruptButInterruptOthers has to spare the copy that already
            // plays.
            Manager->PlaySfx("Gems", {.InterruptType = expected.Type, .AlsoInterrupt = {"Gems", "fire"}, .Loop = true});
        };
        play();
        EXPECT_EQ(StopAndCount("fireworks"), expected.Others);
        EXPECT_EQ(StopAndCount("Gems"), expected.Copies);

        // This copy does not loop and is over within three seconds, so Gems is still heard after
        // them if play() started its looping one.
        Manager->PlaySfx("Gems");
        play();
        RunFor(3);
        EXPECT_EQ(StopAndCount("Gems") > 0, expected.Restarts);
    }
}

TEST_F(Mixing, MutedEffectsDoNotStartButCanBeStopped) {
    // With a single name in the set, the random choice is certain.
    Manager->SfxSets["treasure"] = {"Gems"};
    Manager->PlayRandomSfxFromSet("treasure");
    Manager->SetMuteAllSound(true);
    // Muting does not stop an effect that is playing already.
    EXPECT_TRUE(Manager->SfxIsPlaying("Gems"));

    Manager->StopSfx("Gems");
    Manager->PlayRandomSfxFromSet("treasure");
    Manager->PlaySfxWithDefault("", "Gems");
    EXPECT_FALSE(Manager->SfxIsPlaying("Gems"));
}

TEST_F(Mixing, AnEffectsFadeWaitsForItsDelayAndSparesTheNextEffectOnTheVoice) {
    Manager->SfxVolume = 0.8f;
    Manager->PlaySfx("Gems", {.Loop = true});
    // Kept to show later that Coins gets the same voice that Gems had.
    const Ref<Voice> voice = Manager->GetSfxSource(Manager->GetSfxByName("Gems"));
    Manager->FadeOutSfx("Gems", 0.5f, 1);
    // The fade runs from 1 to 1.5 seconds: at 0.9 the level is untouched, at 1.6 it is zero.
    RunFor(0.9);
    EXPECT_EQ(voice->Volume(), 0.8f);
    RunFor(0.7);
    EXPECT_EQ(voice->Volume(), 0);
    // A faded effect is silent, but goes on playing until it is stopped.
    EXPECT_TRUE(voice->IsPlaying());

    Manager->FadeOutSfx("Gems", 0.5f, 0);
    Manager->StopSfx("Gems");
    Manager->PlaySfx("Coins", {.Volume = 0.3f});
    // Longer than the half-second fade that was begun for Gems. If that fade were still running,
    // it would have pulled Coins below 0.3.
    RunFor(0.6);
    EXPECT_EQ(voice->Volume(), 0.3f);
}

TEST_F(Mixing, ACrossFadeTradesTheTracksLinearlyAndIgnoresTheCurrentOne) {
    Voice& first = CrossFade("first", 0);
    Voice& second = CrossFade("second", 1, 0.6f);
    RunFor(0.5);
    // Halfway through, the old track has gone from 1 to 0.5 and the new one from 0 to 0.3, half of
    // its 0.6.
    EXPECT_NEAR(first.Volume(), 0.5f, kTolerance);
    EXPECT_NEAR(second.Volume(), 0.3f, kTolerance);
    RunFor(40);
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying()) << "music loops";

    Manager->FadeOutMusic(0, 0);
    // The second track is still the current one, although it was faded out, so asking for it again
    // is ignored.
    EXPECT_FALSE(CrossFade("second", 0).IsPlaying());
    EXPECT_TRUE(CrossFade("first", 0).IsPlaying());
}

TEST_F(Mixing, TheOldTrackEndsWhateverIsDoneToTheNewOneDuringACrossFade) {
    // Each change comes 0.2 seconds into a two-second cross-fade, and is paired with the level at
    // which the new track must settle.
    const std::pair<std::function<void()>, float> changes[] = {{[&] { Manager->SetMusicVolume(0.5f); }, 0.5f},
                                                               {[&] { Manager->FadeOutMusic(0.1f, 0.4f); }, 0.4f},
                                                               {[&] { Manager->FadeOutMusic(0, 0); }, 0.0f}};
    for (const auto& [change, volume] : changes) {
        // The first change leaves the music at half volume, which would spoil the later rounds.
        Manager->SetMusicVolume(1);
        Voice& first = CrossFade("first", 0);
        Voice& second = CrossFade("second", 2);
        RunFor(0.2);
        change();
        RunFor(2);
        EXPECT_FALSE(first.IsPlaying());
        EXPECT_FLOAT_EQ(second.Volume(), volume);
    }
}

TEST_F(Mixing, PlayMusicCutsTheOldTrackAndRisesOnACubicCurve) {
    Voice& old = CrossFade("first", 0);
    // Unlike a cross-fade, this starts the current track afresh, on another voice.
    Manager->PlayMusic("first", 1, 1, 0);
    EXPECT_FALSE(old.IsPlaying());
    RunFor(0.5);
    // Halfway up a cubic curve the level is 0.5 * 0.5 * 0.5 = 0.125.
    EXPECT_NEAR(Manager->GetPlayingMusicSource().Volume(), 0.125f, kTolerance);

    // This one rises in a straight line, so the same half second gives 0.5.
    Manager->PlayMusicFade("second", 1);
    RunFor(0.5);
    EXPECT_NEAR(Manager->GetPlayingMusicSource().Volume(), 0.5f, kTolerance);
}

TEST_F(Mixing, MusicPausesAtVolumeZeroAndOnlyAnAudibleVolumeEndsAMute) {
    Voice& music = CrossFade("first", 0, 0.5f);
    Manager->SetMusicVolume(0);
    RunFor(0.6);
    EXPECT_FALSE(music.IsPlaying());

    Manager->SetMuteMusic(true);
    // Above zero, but too quiet to count as audible, so the mute stays.
    Manager->SetMusicVolume(0.03f);
    EXPECT_TRUE(Manager->MuteMusic());

    Manager->SetMusicVolume(1.7f);
    RunFor(0.6);
    EXPECT_TRUE(music.IsPlaying());
    // The track's own level of 0.5 is back unchanged, so a volume of 1.7 counts as 1.
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);

    Manager->PauseMusic();
    Voice& next = CrossFade("second", 1);
    EXPECT_FALSE(next.IsPlaying());
    Manager->ResumeMusic();
    RunFor(0.25);
    // A one-second rise counted from here would have reached a quarter, so resuming brings the
    // music back faster than the cross-fade asked.
    EXPECT_NEAR(next.Volume(), 0.5f, kTolerance);
}

// Each described field is registered under the prefix and its own name, so BigWin becomes
// "Slot_BigWin". The field's type decides whether it is music or an effect.
struct JungleSounds final : SoundSet<JungleSounds> {
    std::string_view Prefix() const override { return "Slot_"; }

    MusicClipAttribute Music;
    SoundClip BigWin;
    // Stays null, and a null clip must not be registered.
    SoundClip Unset;

    BOOST_DESCRIBE_CLASS(JungleSounds, (SoundLoader), (Music, BigWin, Unset), (), ())
};

class SceneSounds : public Testing::LobbyFixture {
protected:
    static std::unique_ptr<JungleSounds> Loaded(std::string_view bigWin) {
        auto set = std::make_unique<JungleSounds>();
        // Fills the fields by their described names. This has to come before LoadSounds, which
        // registers what they hold.
        Engine::FromJson(Engine::Json{{"Music", "vivudar/VivudarTheme"}, {"BigWin", bigWin}}, *set);
        set->LoadSounds();
        return set;
    }

    template <class T>
    static Ref<T> AddToInactiveObject() {
        const Ref<SceneObject> object = SceneObject::Create("Speaker");
        // While the object is inactive, a test can set the component's fields before activation
        // puts it to work.
        object->SetActive(false);
        return object->Add<T>();
    }
};

TEST_F(SceneSounds, ThePlayersVolumesApplyFromTheStart) {
    Engine::Service<Engine::Preferences>().SetFloat("SFXVolume", 0.25f);
    EXPECT_EQ(Sound().MusicVolume(), 1);
    // The stored volume is read when the game starts, so it takes a restart to see it.
    RestartGame();
    EXPECT_EQ(Sound().SfxVolume, 0.25f);
}

TEST_F(SceneSounds, ASetRegistersItsFieldsOnceAndTakesItsNamesAwayAgain) {
    const auto first = Loaded("slot/BigWin");
    const auto second = Loaded("slot/WinSmall");
    // Both sets use the same names, and the clip registered first stays.
    EXPECT_EQ(Sound().GetSfxByName("Slot_BigWin").Clip, Clip("slot/BigWin"));
    EXPECT_FALSE(Sound().SfxClips.contains("Slot_Unset"));
    EXPECT_FALSE(Sound().SfxClips.contains("Slot_Music"));
    Sound().PlaySfx("Slot_BigWin");
    Sound().DoMusicCrossFade("Slot_Music", 0, 1, 0);

    second->UnLoadSounds();
    // A set loads a single time, so this second call must not bring the names back.
    second->LoadSounds();

    EXPECT_FALSE(Sound().SfxIsPlaying("Slot_BigWin"));
    EXPECT_FALSE(Sound().GetSfxByName("Slot_BigWin"));
    EXPECT_FALSE(Sound().FindMusicByName("Slot_Music"));
    EXPECT_EQ(Sound().GetPlayingMusicSource().Clip(), first->Music);
    // Unloading stops the set's effects, but the music plays on without its name.
    EXPECT_TRUE(Sound().GetPlayingMusicSource().IsPlaying());
}

TEST_F(SceneSounds, APauseSilencesTheMusicAndResumingRestoresTheSetsLevelEvenAfterTheSetHasGone) {
    auto set = Loaded("slot/BigWin");
    // The reset runs after each round, so the second round has to manage without the set.
    for (int round = 0; round < 2; ++round, set.reset()) {
        Sound().PlayMusic("Slot_Music", 0, 1, 1);
        const Voice& music = Sound().GetPlayingMusicSource();
        Runtime().SetPaused(true);
        EXPECT_FALSE(music.IsPlaying());
        Runtime().SetPaused(false);
        RunFor(0.25);
        EXPECT_TRUE(music.IsPlaying());
        EXPECT_FLOAT_EQ(music.Volume(), 0.7f);
    }
}

TEST_F(SceneSounds, AControllersClipsGoWithItUnlessTheyAreLoadedOnce) {
    // The order matters: the clip that is loaded once stays registered, and would spoil the other
    // check if it came first.
    for (const bool loadOnce : {false, true}) {
        const auto controller = AddToInactiveObject<SoundsLoaderController>();
        controller->LoadOnce = loadOnce;
        // The null entry must be skipped without harm to the clip after it.
        controller->sfxClips = {nullptr, Clip("slot/Respin")};
        controller->Object().SetActive(true);
        EXPECT_TRUE(Sound().GetSfxByName("Respin"));

        controller->Object().DestroyNow();
        EXPECT_EQ(Sound().SfxClips.contains("Respin"), loadOnce);
    }
}

TEST_F(SceneSounds, AComponentPlaysAfterItsDelayAndOnlyWhileEnabled) {
    const auto speaker = AddToInactiveObject<PlaySfxComponent>();
    speaker->Sound = Clip("slot/BigWin");
    speaker->StartDelay = 0.5f;
    std::vector<bool> playing;
    // The first 0.2 seconds fall short of the delay, and switching off cancels the wait, so
    // nothing sounds in the next second. Then 0.6 seconds are enough, and switching off stops the
    // sound.
    for (const auto& [active, seconds] : {std::pair{true, 0.2}, {false, 1}, {true, 0.6}, {false, 0}}) {
        speaker->Object().SetActive(active);
        RunFor(seconds);
        playing.push_back(Sound().SfxIsPlaying("BigWin"));
    }
    EXPECT_THAT(playing, ElementsAre(false, false, true, false));

    speaker->Object().SetActive(true);
    Relogin();  // The manager goes first; the component must not mind.
}

}  // namespace
}  // namespace Core
