/*
 * Supplies the current time and converts between timestamps, UTC and local time. The current time
 * comes from the anti-cheat clock when there is one and otherwise from the device clock, with the
 * shared Corrections applied on the way. Both timestamp paths meet in TimestampOf, and local times
 * go through ToLocalTime, except when the anti-cheat clock gives its own.
 */
#include "util/time/TimeUtils.h"

#include <fmt/chrono.h>

#include "core/timers/UnbiasedTime.h"
#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "util/text/Converter.h"

namespace Core::TimeUtils {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::seconds;

double TimestampOf(UtcTime date, TimeType type) {
    // DeltaTime is in seconds, so it has to be added before the scaling to milliseconds.
    const double inSeconds = std::chrono::duration<double>(date.time_since_epoch()).count() + Settings().DeltaTime;
    return type == TimeType::ms ? inSeconds * 1000 : inSeconds;
}

/// Empty unless it is switched on and the game runs.
Ref<UnbiasedTime> AntiCheatClock() {
    return Settings().AntiCheatEnabled ? UnbiasedTime::Instance() : nullptr;
}

}  // namespace

Corrections& Settings() {
    return Engine::Service<Corrections>();
}

UtcTime DeviceTime() {
    return GetDateTimeUTC(Engine::Clock::UnixTime());
}

UtcTime UtcNow() {
    // ServerDeltaTime is not added to the anti-cheat clock's time, only to the device's.
    if (const auto clock = AntiCheatClock()) return clock->UtcNow();
    return DeviceTime() + Settings().ServerDeltaTime;
}

LocalTime GetNow() {
    if (const auto clock = AntiCheatClock()) return clock->GetNow();
    return ToLocalTime(DeviceTime());
}

int GetTimestamp(TimeType type) {
    return Converter::RoundTo<int>(GetTimestampDouble(type));
}

double GetTimestampDouble(TimeType type) {
    return TimestampOf(UtcNow(), type);
}

float GetDelta(double timestamp, TimeType type) {
    // Subtracted as doubles and narrowed last: a float near 1.7 billion moves in steps of 128.
    return static_cast<float>(GetTimestampDouble(type) - timestamp);
}

int GetTimestamp(UtcTime date) {
    return Converter::RoundTo<int>(TimestampOf(date, TimeType::s));
}

UtcTime GetDateTimeUTC(double timestamp) {
    // Rounds to the nearest tick of UtcTime, where a plain cast would cut towards zero.
    return UtcTime(std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(timestamp)));
}

LocalTime GetDateTime(int timestamp) {
    return ToLocalTime(GetDateTimeUTC(timestamp));
}

LocalTime ToLocalTime(UtcTime date) {
    if (Engine::Clock::IsVirtual()) return LocalTime(date.time_since_epoch());  // its zone is UTC
    const std::tm local = fmt::localtime(floor<seconds>(date).time_since_epoch().count());
    // The offset is the one in force on that date, daylight saving included. Only the lookup used
    // whole seconds; the fraction of the date survives.
    return LocalTime(date.time_since_epoch() + seconds(local.tm_gmtoff));
}

bool IsSameDayUTC(UtcTime date0, UtcTime date1) {
    return floor<days>(date0) == floor<days>(date1);
}

bool IsSameDayUTC(int timestamp, UtcTime date) {
    return IsSameDayUTC(GetDateTimeUTC(timestamp), date);
}

bool IsSameDayLocal(UtcTime date0, UtcTime date1) {
    // Both are shifted before the day is cut: at UTC+1, 23:30 and 00:30 UTC fall on one local day
    // though their UTC days differ.
    return floor<days>(ToLocalTime(date0)) == floor<days>(ToLocalTime(date1));
}

bool IsSameDayLocal(int timestamp, UtcTime date) {
    return IsSameDayLocal(GetDateTimeUTC(timestamp), date);
}

std::string OrdinalNumber(int num) {
    // A tens digit of 1 forces "th", so 11 and 112 differ from 21 and 102.
    const int units = num / 10 % 10 == 1 ? 0 : num % 10;
    return fmt::format("{}{}", num, units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th");
}

}  // namespace Core::TimeUtils
