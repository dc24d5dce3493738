/*
 * Gives a spin a false stop by splitting its goal in two: the slow-down aims at a sector short of
 * the winning one, while the resting angle stays that of the winning one. When the slow-down's way
 * is used up, `currentWay_` runs on below 0 and measures the creep.
 */
#include "slots/view/bonus/IntriguedWheelRotator.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {
namespace {

// Whatever the scene says: at the foot of its curve the creep would never begin.
constexpr float kLeastCreepSpeed = 10;
constexpr float kCreepShortfall = 1;  // degrees

}  // namespace

void IntriguedWheelRotator::RotateWheelTo(int winItemNumber) {
    SimpleWheelRotator::RotateWheelTo(winItemNumber);
    // Must follow the base call, which points the slow-down at the winning sector itself.
    stopPositioSector_ = StopWheelPosition(winItemNumber);
}

int IntriguedWheelRotator::StopWheelPosition(int winItemNumber) {
    randomValue_ = static_cast<int>(Engine::Random::Range(RandomRangeStop.x, RandomRangeStop.y));
    const int sector =
        winItemNumber + (WheelRotateDirection == WheelRotatedirection::Right ? randomValue_ : -randomValue_);
    if (NumberOfSectors <= 0) {
        Core::AppLogger::LogError("number Of Sectors can't be zero");
        return sector;
    }
    // The added count brings a negative remainder back into range: sector -1 of 8 becomes 7.
    return (sector % NumberOfSectors + NumberOfSectors) % NumberOfSectors;
}

float IntriguedWheelRotator::CalculateStopPartLen() const {
    return std::abs(SectorWidth() * static_cast<float>(randomValue_));
}

void IntriguedWheelRotator::StopRotate() {
    if (currentWay_ > 0) return SlowDown(std::max(IntrigueSpeed, kLeastCreepSpeed));

    const float crept = -currentWay_;
    const float stopPart = CalculateStopPartLen();
    // Also ends a creep of 0 sectors here, before the division by `stopPart`.
    if (crept >= stopPart - kCreepShortfall) return BeginSettling();

    const float share = std::clamp(IntrigueCurve.Evaluate(crept / stopPart), 0.0f, 1.0f);
    currentSpeed_ = std::max(IntrigueSpeed * share, kLeastCreepSpeed);
    currentWay_ -= currentSpeed_ * Engine::Clock::DeltaTime();
}

}  // namespace SlotsEngine
