#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "util/log/CoreLoggerChannels.h"
#include "util/log/LoggerConfig.h"

/// The game's logger: `AppLogger::LogErrorCh(CoreLoggerChannels::Core, "Missing popup: {}", name)`.
///
/// Errors are always written. Information and warnings exist only in the debug version; elsewhere nothing is formatted,
/// so keep work and side effects out of their arguments.
namespace Core::AppLogger {

namespace Detail {

using Level = Engine::Log::Level;

constexpr bool IsBuiltIn(Level level) {
    return ORBIREEL_DEBUG_VERSION || level == Level::Error;
}

void Write(Level level, std::string_view channel, fmt::string_view format, fmt::format_args args);

template <Level level, class... Args>
void Line(std::string_view channel, fmt::string_view format, const Args&... args) {
    if constexpr (IsBuiltIn(level)) Write(level, channel, format, fmt::make_format_args(args...));
}

}  // namespace Detail

/// This run's switch and muted channels.
LoggerConfig& Config();

inline bool IsLoggerEnabled() {
    return Config().IsEnabled;
}

// A format that is not a literal is passed as `fmt::runtime(text)`; if it is malformed, an error line says so.

template <class... Args>
void Log(fmt::format_string<const Args&...> format, const Args&... args) {
    Detail::Line<Detail::Level::Info>({}, format, args...);
}

template <class... Args>
void LogWarning(fmt::format_string<const Args&...> format, const Args&... args) {
    Detail::Line<Detail::Level::Warning>({}, format, args...);
}

template <class... Args>
void LogError(fmt::format_string<const Args&...> format, const Args&... args) {
    Detail::Line<Detail::Level::Error>({}, format, args...);
}

// On a channel the line reads "[CHANNEL] message".

template <class... Args>
void LogCh(std::string_view channel, fmt::format_string<const Args&...> format, const Args&... args) {
    Detail::Line<Detail::Level::Info>(channel, format, args...);
}

template <class... Args>
void LogWarningCh(std::string_view channel, fmt::format_string<const Args&...> format, const Args&... args) {
    Detail::Line<Detail::Level::Warning>(channel, format, args...);
}

template <class... Args>
void LogErrorCh(std::string_view channel, fmt::format_string<const Args&...> format, const Args&... args) {
    Detail::Line<Detail::Level::Error>(channel, format, args...);
}

}  // namespace Core::AppLogger
