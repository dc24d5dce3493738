/*
 * Tells the time from one shared `State`: game time by counting frames, real time by the steady
 * clock or, when virtual, by those same frames. Game time moves only in `BeginFrame`, so it stands
 * still within a frame. Skipped seconds add to real time and leave game time alone.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

#include "engine/base/Service.h"

namespace Engine::Clock {
namespace {

using Duration = std::chrono::duration<double>;

constexpr double kSecondsPerDay = 24 * 60 * 60;

struct State {
    std::chrono::steady_clock::time_point Start = std::chrono::steady_clock::now();
    std::optional<double> VirtualStart;  // Unix time
    uint64_t Frame = 0;
    double Skipped = 0;
};

}  // namespace

uint64_t Frame() {
    return Service<State>().Frame;
}

double GameTime() {
    return static_cast<double>(Frame()) / kFramesPerSecond;
}

double RealTime() {
    const State& state = Service<State>();
    return state.Skipped +
           (IsVirtual() ? GameTime() : Duration(std::chrono::steady_clock::now() - state.Start).count());
}

double UnixTime() {
    if (IsVirtual()) return *Service<State>().VirtualStart + RealTime();
    return Duration(std::chrono::system_clock::now().time_since_epoch()).count();
}

double LocalTimeOfDay() {
    const double now = UnixTime();
    const auto seconds = static_cast<std::time_t>(now);
    std::tm local{};
    // On a virtual clock the offset stays 0, so the result does not depend on the machine's time
    // zone.
    const bool zoned = !IsVirtual() && localtime_r(&seconds, &local);
    return std::fmod(now + static_cast<double>(zoned ? local.tm_gmtoff : 0), kSecondsPerDay);
}

void MakeVirtual(double unixTime) {
    // Any value makes `RealTime` count frames, which the next line relies on. If that gives 5 and
    // `unixTime` is 100, the start becomes 95, and `UnixTime` answers 95 + 5 = 100.
    Service<State>().VirtualStart = 0;
    Service<State>().VirtualStart = unixTime - RealTime();
}

bool IsVirtual() {
    return Service<State>().VirtualStart.has_value();
}

void BeginFrame() {
    ++Service<State>().Frame;
}

void Skip(double seconds) {
    Service<State>().Skipped += seconds;
}

}  // namespace Engine::Clock
