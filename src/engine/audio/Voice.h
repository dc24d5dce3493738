#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"

namespace Engine {

class Audio;
class Playback;

/// Plays one clip at a time. Every setting takes effect at once, also in the middle of the clip.
class Voice : public Tracked {
public:
    Voice();
    ~Voice();

    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    const Asset<AudioClip>& Clip() const { return clip_; }
    /// Stops the voice, even if it is the same clip.
    void SetClip(Asset<AudioClip> clip);

    float Volume() const { return volume_; }
    /// Clamped to the range from 0 to 1.
    void SetVolume(float volume);
    float Pan() const { return pan_; }
    /// Clamped to the range from -1 (left) to 1 (right).
    void SetPan(float pan);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    /// Goes on from where it was paused, or starts from the beginning. Does nothing without a clip or when playing.
    void Play();
    void Pause();
    void Stop();

    /// False when paused and after the clip's end.
    bool IsPlaying() const { return state_ == State::Playing; }

private:
    friend class Audio;

    enum class State { Stopped, Playing, Paused };

    /// Brings the mixer into line with the settings.
    void Apply();
    void Advance();

    Audio& audio_;
    int channel_;
    Asset<AudioClip> clip_;
    std::unique_ptr<Playback> playback_;  // none while stopped or silent
    State state_ = State::Stopped;
    double silentPosition_ = 0;  // seconds
    float volume_ = 1;
    float pan_ = 0;
    bool loop_ = false;
};

}  // namespace Engine
