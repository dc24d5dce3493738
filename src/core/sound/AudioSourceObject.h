#pragma once

#include <string>
#include <string_view>

#include "core/sound/AudioClipObject.h"
#include "engine/audio/Voice.h"
#include "engine/motion/Tween.h"

namespace Core {

/// A voice of the sound manager, with the name of the effect on it and the one fade that it may be in.
class AudioSourceObject {
public:
    bool HasClip(std::string_view name) const { return !PlayingSoundName.empty() && PlayingSoundName == name; }
    bool HasClip(const SoundClip& clip) const { return !PlayingSoundName.empty() && Source.Clip() == clip; }
    bool IsPlaying(std::string_view name) const { return HasClip(name) && Source.IsPlaying(); }
    bool IsPlaying(const SoundClip& clip) const { return HasClip(clip) && Source.IsPlaying(); }

    /// Cuts off whatever was on the voice, its fade too.
    void Play(const AudioClipObject& clipObject, float volume, bool loop);
    void Stop();

    /// Both end the fade that was under way.
    void SetVolume(float volume);
    Engine::Tween Fade(float volume, float seconds);

    std::string PlayingSoundName;  ///< Stays after the effect has ended by itself.
    Engine::Voice Source;

private:
    Engine::Tween fade_;
};

}  // namespace Core
