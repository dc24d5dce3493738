#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include <SDL_mixer.h>

namespace Engine {

/// Samples sounding on a channel of the mixer, from its construction to its destruction. Private to `Voice`.
class Playback {
public:
    struct Settings {
        float Volume;
        float Pan;
        bool Loop;
        bool Paused;
    };

    /// The samples must outlive it.
    Playback(int channel, std::span<const int16_t> samples, Settings settings);
    ~Playback();

    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    void Apply(Settings settings);
    bool HasEnded() const { return ended_; }

private:
    void Pass(std::span<uint8_t> bytes);

    int channel_;
    Mix_Chunk chunk_;
    std::atomic<bool> loop_ = false;
    std::atomic<bool> ended_ = false;
    size_t bytesPassed_ = 0;  // in the current round; the mixer's thread only
};

}  // namespace Engine
