#pragma once

#include <chrono>
#include <string>

namespace Core {

enum class TimeType { s, ms };

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

/// Dates and Unix timestamps, from the engine's clock.
namespace TimeUtils {

/// Corrections to the device's clock. The game leaves them at zero.
struct Corrections {
    std::chrono::microseconds ServerDeltaTime{0};  // added to UtcNow
    int DeltaTime = 0;                             // seconds, added to every timestamp
    bool AntiCheatEnabled = false;                 // while the game runs, the time comes from UnbiasedTime
};
Corrections& Settings();

// The present

/// Without any correction.
UtcTime DeviceTime();
UtcTime UtcNow();
LocalTime GetNow();

/// Rounded to the nearest unit. Throws `std::overflow_error` when it does not fit, as milliseconds never do.
int GetTimestamp(TimeType type = TimeType::s);
double GetTimestampDouble(TimeType type = TimeType::s);
/// The time that has passed since `timestamp`.
float GetDelta(double timestamp, TimeType type = TimeType::s);

// Conversions

int GetTimestamp(UtcTime date);
UtcTime GetDateTimeUTC(double timestamp);
LocalTime GetDateTime(int timestamp);
LocalTime ToLocalTime(UtcTime date);

// Days

/// The same day at midnight; the fraction of a second stays.
template <class Time>
Time ClearTime(Time time) {
    using namespace std::chrono;
    return time - (floor<seconds>(time) - floor<days>(time));
}

bool IsSameDayUTC(UtcTime date0, UtcTime date1);
bool IsSameDayUTC(int timestamp, UtcTime date);
bool IsSameDayLocal(UtcTime date0, UtcTime date1);
bool IsSameDayLocal(int timestamp, UtcTime date);

/// "1st", "12th", "23rd"
std::string OrdinalNumber(int num);

}  // namespace TimeUtils
}  // namespace Core
