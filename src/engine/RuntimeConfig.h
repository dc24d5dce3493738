#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Engine {

/// How one run is set up. Services read it as `Service<RuntimeConfig>()`.
struct RuntimeConfig {
    /// The built content; empty for the one that belongs to this program.
    std::filesystem::path ContentDir;
    /// More built content, whose files add to that and hide those of the same name: the tests' fixtures.
    std::filesystem::path ContentOverlayDir;
    /// Where the player's files live.
    std::filesystem::path DataDir;

    /// No window and no sound device, on a virtual clock.
    bool Headless = false;
    /// The Unix time at which a headless run begins.
    double StartTime = 1'800'000'000;
    /// Makes the unseeded random source repeat.
    std::optional<uint64_t> Seed;
};

}  // namespace Engine
