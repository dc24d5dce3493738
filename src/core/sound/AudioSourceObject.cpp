#include "core/sound/AudioSourceObject.h"

#include <algorithm>

namespace Core {

using Engine::Tween;
using Engine::Voice;

void AudioSourceObject::Play(const AudioClipObject& clipObject, float volume, bool loop) {
    if (!clipObject) return;
    PlayingSoundName = clipObject.Name;
    Source.SetClip(clipObject.Clip);
    SetVolume(volume);
    Source.SetLoop(loop);
    Source.Play();
}

void AudioSourceObject::Stop() {
    PlayingSoundName.clear();
    Source.Stop();
}

void AudioSourceObject::SetVolume(float volume) {
    fade_.Kill();
    Source.SetVolume(volume);
}

Tween AudioSourceObject::Fade(float volume, float seconds) {
    fade_.Kill();
    fade_ = Tween::Value(&Source, Bind(&Source, &Voice::Volume), Bind(&Source, &Voice::SetVolume),
                         std::clamp(volume, 0.0f, 1.0f), seconds);
    return fade_;
}

}  // namespace Core
