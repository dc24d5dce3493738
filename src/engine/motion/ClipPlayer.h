#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/motion/Clip.h"
#include "engine/objects/Component.h"

namespace Engine {

/// Plays keyframe clips by name on its object and that object's descendants. A clip that has ended holds its last
/// pose; stopping or disabling the player puts everything back as it was.
class ClipPlayer final : public Component {
public:
    ClipPlayer();
    ~ClipPlayer() override;

    /// From its beginning, looping if the clip says so. False, and no change, for a name that is not in `Clips`.
    bool Play(const std::string& name);
    /// As `Play`, whatever the clip says about looping, blending from the present pose for `fadeSeconds`.
    bool PlayAs(const std::string& name, bool loop, float fadeSeconds = 0);
    void Stop();

    bool IsPlaying() const { return isPlaying_; }
    /// Empty when there are no clips.
    std::string FirstName() const;

    OrderedMap<std::string, Asset<Clip>> Clips;
    /// Plays the first clip whenever the player is enabled.
    bool AutoPlay = true;
    /// Starts that clip at a random point, so that many copies do not move in step.
    bool RandomStart = false;
    float Speed = 1;

private:
    class Part;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// Null, with an error line, when the track's object or what it animates there is missing.
    Part* PartFor(const Clip::Track& track);
    void Show();

    std::vector<std::unique_ptr<Part>> parts_;
    Asset<Clip> clip_;
    std::vector<Part*> trackParts_;  // one for each track of the clip
    float time_ = 0;
    float fadeSeconds_ = 0;
    float fadeLeft_ = 0;
    bool loop_ = false;
    bool isPlaying_ = false;

    BOOST_DESCRIBE_CLASS(ClipPlayer, (Component), (Clips, AutoPlay, RandomStart, Speed, Play, Stop), (), ())
};

}  // namespace Engine
