#pragma once

#include <vector>

#include "core/sound/AudioClipObject.h"
#include "engine/objects/Component.h"

namespace Core {

/// Makes clips known to the sound manager under their own names for as long as it exists.
class SoundsLoaderController final : public Engine::Component {
public:
    bool LoadOnce = false;  ///< The clips stay after it has gone.
    std::vector<SoundClip> sfxClips;
    std::vector<SoundClip> musicClips;

private:
    void OnCreate() override;
    void OnDestroy() override;

    BOOST_DESCRIBE_CLASS(SoundsLoaderController, (Engine::Component), (LoadOnce, sfxClips, musicClips), (), ())
};

}  // namespace Core
