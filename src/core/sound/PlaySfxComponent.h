#pragma once

#include "core/base/DisposableObject.h"
#include "core/sound/AudioClipObject.h"
#include "engine/objects/Component.h"

namespace Core {

/// Plays an effect when it is enabled and stops it when it is disabled.
class PlaySfxComponent final : public Engine::Component {
public:
    SoundClip Sound;
    float StartDelay = 0;  // seconds

private:
    void OnEnable() override;
    void OnDisable() override;

    void Play();

    DisposeToken delayObject_;

    BOOST_DESCRIBE_CLASS(PlaySfxComponent, (Engine::Component), (Sound, StartDelay), (), ())
};

}  // namespace Core
