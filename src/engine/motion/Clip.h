#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/motion/Ease.h"

namespace Engine {

struct Sprite;

/// A keyframe animation of an object and its descendants; docs/content.md has the file format.
struct Clip {
    /// One number of one object. Position and rotation are added to the object's own, and scale multiplies it.
    enum class Channel { X, Y, ScaleX, ScaleY, Rotation, Red, Green, Blue, Alpha, Intensity, Active, Sprite };

    struct Key {
        float Time = 0;
        float Value = 0;                   // of a sprite: its index in `Sprites`
        Engine::Ease Ease = Ease::Linear;  // of the way to this key
    };

    struct Track {
        std::string Path;  // from the player's object; empty for that object itself
        Clip::Channel Channel = Channel::X;
        std::vector<Key> Keys;  // by time, and never empty

        float ValueAt(float time) const;
    };

    float Duration = 0;  // seconds
    bool Loop = false;
    std::vector<Track> Tracks;
    std::vector<Asset<Sprite>> Sprites;
};

template <>
struct JsonConverter<Clip> {
    static void Read(const JsonReader& in, Clip& clip);
};

template <>
struct AssetKind<Clip> {
    static constexpr std::string_view kFolder = "clips";
    static constexpr std::string_view kExtension = ".yaml";

    static std::shared_ptr<const Clip> Load(const AssetFile& file);
};

}  // namespace Engine
