#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace Core {

namespace InternalLogger {

/// Each is one bit of a set of levels.
enum class ErrLevel : uint8_t { Log = 1, Warning = 2, Error = 4, Exception = 8 };

inline constexpr uint8_t VerbosityLevels = 0b1111;  // kept in memory
inline constexpr uint8_t SendLevels = 0b1100;       // reported to the server

constexpr bool IsAmong(ErrLevel level, uint8_t levels) {
    return (static_cast<uint8_t>(level) & levels) != 0;
}

/// "Warning", or with `asChar` the line's prefix "[w] ".
std::string_view ErrLevelToString(ErrLevel level, bool asChar);
ErrLevel LogTypeToErrLevel(Engine::Log::Level logType);

}  // namespace InternalLogger

/// A log line kept for a console on the device, or for a report to the server.
struct AppLogItem {
    AppLogItem(InternalLogger::ErrLevel level, std::string_view message, std::string_view channel,
               std::string_view stackTrace);

    /// One short line.
    std::string ToString() const;

    InternalLogger::ErrLevel ErrLevel;
    std::string LevelStr;
    std::string Channel;
    std::string Message;
    std::string StackTrace;  // the whole line, and the trace below it
};

namespace AppLogger {

/// The recent items, oldest first.
std::vector<AppLogItem>& AppLogs();

/// Appends to `AppLogs` and gives the item; nothing while logging is off.
std::optional<AppLogItem> ToDeviceConsole(InternalLogger::ErrLevel errLevel, std::string_view message,
                                          std::string_view channel, std::string_view stackTrace);

}  // namespace AppLogger
}  // namespace Core
