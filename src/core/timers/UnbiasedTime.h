#pragma once

#include "core/base/SingletonObject.h"
#include "util/time/TimeUtils.h"

namespace Core {

/// The clock that `TimeUtils` asks when its anti-cheat switch is on. It follows the device's.
class UnbiasedTime final : public SingletonObject<UnbiasedTime> {
public:
    UtcTime UtcNow() const { return TimeUtils::DeviceTime() + TimeUtils::Settings().ServerDeltaTime; }
    LocalTime GetNow() const { return TimeUtils::ToLocalTime(TimeUtils::DeviceTime()); }
};

}  // namespace Core
