/*
 * Keeps a voice's settings and state and carries them over to a `Playback`, which is made only
 * once the clip has samples. Setters store the value and call `Apply`; `Audio::Update` calls
 * `Advance` to start a sound decoded late and to notice its end. With no samples, `Advance` counts
 * the position by the game's clock.
 */
#include "engine/audio/Voice.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/Playback.h"
#include "engine/base/Clock.h"
#include "engine/base/Service.h"

namespace Engine {

Voice::Voice() : audio_(Service<Audio>()), channel_(audio_.Add(*this)) {}

Voice::~Voice() {
    audio_.Remove(*this);
}

void Voice::SetClip(Asset<AudioClip> clip) {
    // The playback reads the old clip's samples, so it must go before the clip does.
    Stop();
    clip_ = std::move(clip);
}

void Voice::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void Voice::SetPan(float pan) {
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    Apply();
}

void Voice::SetLoop(bool loop) {
    loop_ = loop;
    Apply();
}

void Voice::Play() {
    if (!clip_) return;
    state_ = State::Playing;
    Apply();
}

void Voice::Pause() {
    if (!IsPlaying()) return;
    state_ = State::Paused;
    Apply();
}

void Voice::Stop() {
    state_ = State::Stopped;
    silentPosition_ = 0;
    playback_.reset();
}

// `clip_` is read only while playing, a state that `Play` refuses to enter without a clip.
void Voice::Apply() {
    const Playback::Settings settings{
        .Volume = volume_, .Pan = pan_, .Loop = loop_, .Paused = !IsPlaying() || audio_.IsPaused()};
    if (playback_) {
        playback_->Apply(settings);
    } else if (!settings.Paused && !clip_->Samples().empty()) {
        playback_ = std::make_unique<Playback>(channel_, clip_->Samples(), settings);
    }
}

void Voice::Advance() {
    if (!IsPlaying() || clip_->IsDecoding()) return;
    if (!playback_) Apply();  // The samples may only just have come.

    if (playback_) {
        if (playback_->HasEnded()) Stop();
        return;
    }
    silentPosition_ += Clock::DeltaTime();
    if (silentPosition_ < clip_->Length()) return;
    // Keeps the overshoot for a loop: a 2 s clip at 2.01 s goes on from 0.01 s.
    silentPosition_ -= clip_->Length();
    if (!loop_) Stop();
}

}  // namespace Engine
