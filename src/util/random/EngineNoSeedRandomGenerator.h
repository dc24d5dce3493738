#pragma once

#include "engine/base/Random.h"
#include "util/random/IRandomGenerator.h"

namespace Core {

/// Draws straight from the engine's random source, so there is no stream to store.
class EngineNoSeedRandomGenerator final : public IRandomGenerator {
public:
    std::string HexSeed() const override { return {}; }
    void SetHexSeed(std::string_view) override {}
    void NewSeed() override {}

    float Range() override { return Engine::Random::Value(); }
    float Range(float min, float max) override { return Engine::Random::Range(min, max); }
    int Range(int min, int max) override { return Engine::Random::Range(min, max); }
};

}  // namespace Core
