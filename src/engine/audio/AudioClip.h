#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

namespace Engine {

/// A sound effect or a piece of music. A scene names it by its path below sounds/, such as "slot/ReelStop".
class AudioClip {
public:
    /// Every clip is 16-bit stereo at this rate, as tools/sound/render makes it.
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    /// Reads only the headers; when there is a sound device a worker goes on to decode the rest.
    /// Throws DataError for anything but Ogg Vorbis in the one format.
    AudioClip(std::string name, std::string ogg);

    /// Without its folders, such as "ReelStop".
    const std::string& Name() const { return name_; }
    /// In seconds.
    double Length() const { return length_; }

    bool IsDecoding() const;
    /// Left and right in turn. Empty while it is decoding, without a sound device, and for a damaged file.
    std::span<const int16_t> Samples() const;

private:
    struct Decoding;

    std::string name_;
    double length_;
    std::shared_ptr<Decoding> decoding_;  // shared with the worker
};

template <>
struct AssetKind<AudioClip> {
    static constexpr std::string_view kFolder = "sounds";
    static constexpr std::string_view kExtension = ".ogg";

    static std::shared_ptr<const AudioClip> Load(const AssetFile& file);
};

}  // namespace Engine
