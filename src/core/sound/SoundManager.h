#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/AudioSourceObject.h"
#include "core/sound/Sounds.h"
#include "engine/objects/Component.h"

namespace Core {

/// How an effect treats the ones that already play.
enum class SoundInterruptType {
    DontCare,
    Interrupt,                        ///< Stops itself and those of `AlsoInterrupt` first.
    DontInterrupt,                    ///< Does not start while it plays.
    DontInterruptButInterruptOthers,  ///< Likewise, but those of `AlsoInterrupt` are stopped in any case.
};

struct SfxOptions {
    std::optional<float> Volume;  ///< Instead of the player's `SfxVolume`, not on top of it.
    SoundInterruptType InterruptType = SoundInterruptType::DontCare;
    std::vector<std::string> AlsoInterrupt;
    bool Loop = false;
};

/// Plays every sound of the game: effects on a small pool of voices, and music on two voices that cross-fade.
/// A request with an empty or unknown name or without a clip does nothing. `Sound()` is the short way to it:
///
///     Sound().PlaySfx(Sounds::DefaultBtnSfx);
///     Sound().PlaySfx("Slot_BigWinCoinsCount", {.Loop = true});
class SoundManager final : public Engine::Component {
public:
    /// Music below this level counts as silent, and is paused.
    static constexpr float MinPlayingMusicVolume = 0.02f;
    /// Seconds that a change of the music volume, or resuming, takes.
    static constexpr float FadeTime = 0.5f;

    // Effects. When every voice is busy, the first one's effect is cut off.

    /// Without a clip of exactly this name it plays, at random, one whose name contains it.
    void PlaySfx(std::string_view clipName, const SfxOptions& options = {});
    /// The clip need not be in `SfxClips`.
    void PlaySfx(const AudioClipObject& clipObject, const SfxOptions& options = {});
    void PlaySfxWithDefault(std::string_view clipName, std::string_view defaultClipName,
                            std::optional<float> volume = {});
    void PlayRandomSfxFromSet(std::string_view setName, std::optional<float> volume = {});

    /// Pans an effect that has been started, from -1 (left) to 1 (right). It starts nothing.
    void PlayPanoramaSound(std::string_view clipName, float panoram);
    /// The effect plays on after the fade, even at volume 0.
    void FadeSfx(std::string_view sfxName, float volume, float duration, float delay);
    void FadeOutSfx(std::string_view sfxName, float duration, float delay) { FadeSfx(sfxName, 0, duration, delay); }

    bool SfxIsPlaying(std::string_view clipName) const;
    bool SfxIsPlaying(const SoundClip& soundClip) const;
    void StopSfx(std::string_view clipName);
    void StopSfx(const SoundClip& soundClip);
    void StopAllSfx();

    /// By its exact name; empty when there is none.
    AudioClipObject GetSfxByName(std::string_view clipName) const;
    Ref<Engine::Voice> GetSfxSource(const AudioClipObject& clipObject);
    Ref<Engine::Voice> GetSfxSource(const SoundClip& soundClip);
    Ref<Engine::Voice> GetPlayingSfxSource(const AudioClipObject& clipObject);
    Ref<Engine::Voice> GetPlayingSfxSource(const SoundClip& soundClip);

    [[deprecated(
        "FindAudioInListByName deprecated. All clips stored in AudioClipObjects. Use GetSfxByName() instead.")]]
    static SoundClip FindAudioInListByName(std::string_view name, std::span<const SoundClip> theList);

    int AudioPoolSize() const { return static_cast<int>(audioSourcePool_.size()); }
    void SetAudioPoolSize(int size);

    // Music. Durations are seconds; `customVolume` and `startVolume` are shares of the player's `MusicVolume`.

    /// Cuts the old track off and starts this one from its beginning, even if it is the same.
    void PlayMusic(const SoundClip& musicClip, float duration, float customVolume, float startVolume);
    void PlayMusic(std::string_view musicClipName, float duration, float customVolume, float startVolume);
    /// From silence up to the full music volume.
    void PlayMusicFade(std::string_view musicClipName, float duration);
    /// Does nothing for the current track, even while that is paused.
    void DoMusicCrossFade(const SoundClip& musicClip, float duration, float customVolume, float startVolume);
    void DoMusicCrossFade(std::string_view musicClipName, float duration, float customVolume, float startVolume);
    /// Takes the current track to another level, down or up. `FadeOutMusic(0, 0)` silences it at once.
    void FadeOutMusic(float duration, float customVolume);

    /// These two mute the music until `ResumeMusic`, or until its volume is set to an audible level.
    void PauseMusic();
    void StopMusic();
    void ResumeMusic();

    SoundClip FindMusicByName(std::string_view musicClipName) const;
    Engine::Voice& GetPlayingMusicSource() { return currentMusic_->Source; }
    /// The current track's share of `MusicVolume`.
    float CurrentMusicVolumeSource() const { return musicLevel_ < 0 ? 1 : musicLevel_; }

    // The player's settings

    float MusicVolume() const { return musicVolume_; }
    /// Clamped to the range from 0 to 1; the music follows over `FadeTime`.
    void SetMusicVolume(float volume);
    bool MuteMusic() const { return muteMusic_; }
    void SetMuteMusic(bool mute);
    bool MuteAllSound() const { return muteMusic_ && MuteSfx; }
    void SetMuteAllSound(bool mute);

    float SfxVolume = Sounds::SFXVolume;  ///< Of the effects that start from now on.
    bool MuteSfx = false;

    // The built-in clips, and those that scenes add while they run

    SoundTable MusicClips;
    SoundTable SfxClips;
    std::map<std::string, std::vector<std::string>, std::less<>> SfxSets;

    /// A name that is already taken keeps its clip.
    void AddClips(const SoundTable& effects, const SoundTable& music);
    /// By name, whoever added them. The effects are stopped; the music plays on.
    void RemoveClips(const SoundTable& effects, const SoundTable& music);

private:
    void OnCreate() override;

    AudioClipObject FindSfxContaining(std::string_view text) const;
    void StopFirst(std::string_view clipName);
    void StopOthers(std::span<const std::string> names, std::string_view except);
    AudioSourceObject& TakeSource();

    void StartMusic(const SoundClip& clip, float duration, float customVolume, float startVolume, Engine::Ease ease);
    void FadeMusic(AudioSourceObject& music, float duration, float volume, Engine::Ease ease = Engine::Ease::Linear);

    std::deque<AudioSourceObject> audioSourcePool_;  // A voice cannot move.
    AudioSourceObject musicA_;
    AudioSourceObject musicB_;
    AudioSourceObject* currentMusic_ = &musicA_;
    float musicVolume_ = 0.7f;
    float musicLevel_ = -1;  // negative: not set
    bool muteMusic_ = false;
};

/// The game core's sound manager. A destroy hook must ask `GameCore::Active()` first: after a relogin it is gone.
SoundManager& Sound();

}  // namespace Core
