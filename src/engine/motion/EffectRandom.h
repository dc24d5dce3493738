#pragma once

#include <random>

namespace Engine {

/// The service that shakes and particles draw from, so that adding an effect changes none of the game's own draws.
class EffectRandom {
public:
    float Range(float min, float max) { return min + (max - min) * std::generate_canonical<float, 24>(stream_); }
    /// Below `count`, which must not be 0.
    size_t Index(size_t count) { return stream_() % count; }

private:
    std::mt19937 stream_;
};

}  // namespace Engine
