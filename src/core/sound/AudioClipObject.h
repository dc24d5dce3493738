#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Core {

using SoundClip = Engine::Asset<Engine::AudioClip>;

/// Clips by the names under which they are played.
using SoundTable = std::map<std::string, SoundClip, std::less<>>;

/// A clip and the name under which it plays. Without a clip it has no name either.
struct AudioClipObject {
    AudioClipObject() = default;
    AudioClipObject(std::string_view name, SoundClip clip) : Name(clip ? name : ""), Clip(std::move(clip)) {}
    /// Under the clip's own name.
    AudioClipObject(SoundClip clip) : Name(clip ? clip->Name() : ""), Clip(std::move(clip)) {}

    explicit operator bool() const { return Clip && !Name.empty(); }

    std::string Name;
    SoundClip Clip;
};

}  // namespace Core
