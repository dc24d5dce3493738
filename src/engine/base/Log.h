#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

/// The process's log. Any thread may write to it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

/// Sends the lines to `sink` and returns the previous one. An empty sink means standard error.
Sink Redirect(Sink sink);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Writes the exception being handled as an error line that starts with `where`.
void CurrentException(std::string_view where);

}  // namespace Engine::Log

namespace Engine {

/// Runs game code from the engine: a fault in it is logged and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Log::CurrentException(where);
    }
}

}  // namespace Engine
