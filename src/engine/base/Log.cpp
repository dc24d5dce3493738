#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

// Not a service: workers write too, and the log outlives each run.
std::recursive_mutex mutex;
Sink currentSink;

std::string_view Prefix(Level level) {
    switch (level) {
        case Level::Info: return "";
        case Level::Warning: return "warning: ";
        case Level::Error: return "error: ";
    }
    return "";
}

}  // namespace

Sink Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(mutex);
    if (currentSink) return currentSink(level, line);
    // Not fmt::print, which throws when the stream has been closed.
    std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

void CurrentException(std::string_view where) {
    try {
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", where, error.what());
    } catch (...) {
        Error("{}: unknown exception", where);
    }
}

}  // namespace Engine::Log
