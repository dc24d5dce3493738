#pragma once

#include <cstdint>

/// The run's clocks, in seconds. In a headless run they are all virtual and move only with the frames.
namespace Engine::Clock {

inline constexpr int kFramesPerSecond = 60;

/// The number of the current frame; 0 before the first.
uint64_t Frame();
/// The game time of one frame, which never varies.
constexpr float DeltaTime() {
    return 1.0f / kFramesPerSecond;
}
/// Time spent playing: it stands still during a pause.
double GameTime();
/// Time since the start of the run, pauses included.
double RealTime();
double UnixTime();
/// Time since local midnight.
double LocalTimeOfDay();

// For the runtime and for tests.

/// Detaches the clocks from the machine's; local time is then UTC.
void MakeVirtual(double unixTime);
bool IsVirtual();
void BeginFrame();
/// Lets real time pass without frames, as in a pause.
void Skip(double seconds);

}  // namespace Engine::Clock
