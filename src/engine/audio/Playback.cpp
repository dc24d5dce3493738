#include "engine/audio/Playback.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr int kForever = -1;

Uint8 Scaled(float share, int full) {
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.0f, 1.0f) * full));
}

}  // namespace

// The mixer cannot change a channel's mind about looping, so every channel loops and `Pass` decides where it ends.
Playback::Playback(int channel, std::span<const int16_t> samples, Settings settings)
    : channel_(channel),
      chunk_{.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data())),  // only ever read
             .alen = static_cast<Uint32>(samples.size_bytes()),
             .volume = MIX_MAX_VOLUME} {
    const Mix_EffectFunc_t pass = [](int, void* bytes, int count, void* self) {
        static_cast<Playback*>(self)->Pass({static_cast<uint8_t*>(bytes), static_cast<size_t>(count)});
    };
    Mix_RegisterEffect(channel_, pass, nullptr, this);
    Apply(settings);
    Mix_PlayChannel(channel_, &chunk_, kForever);
}

// Halting also takes the effects off the channel.
Playback::~Playback() {
    Mix_HaltChannel(channel_);
}

void Playback::Apply(Settings settings) {
    loop_ = settings.Loop;
    Mix_Volume(channel_, Scaled(settings.Volume, MIX_MAX_VOLUME));
    Mix_SetPanning(channel_, Scaled(1 - settings.Pan, UINT8_MAX), Scaled(1 + settings.Pan, UINT8_MAX));
    settings.Paused ? Mix_Pause(channel_) : Mix_Resume(channel_);
}

// The mixer never hands over a stretch that spans the end of the samples.
void Playback::Pass(std::span<uint8_t> bytes) {
    if (ended_) {
        std::ranges::fill(bytes, 0);
        return;
    }
    bytesPassed_ = (bytesPassed_ + bytes.size()) % chunk_.alen;
    ended_ = bytesPassed_ == 0 && !loop_;
}

}  // namespace Engine
