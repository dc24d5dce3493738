#include "util/log/AppLogger.h"

#include <algorithm>

#include "engine/base/Service.h"

namespace Core::AppLogger {
namespace {

bool IsDropped(std::string_view channel) {
    // Writing a line makes no service, so that tools and destructors can log outside a run.
    const auto* config = Engine::FindService<LoggerConfig>();
    if (!config) return false;
    return !config->IsEnabled || (!channel.empty() && std::ranges::count(config->Muted, channel) > 0);
}

}  // namespace

LoggerConfig& Config() {
    return Engine::Service<LoggerConfig>();
}

void Detail::Write(Level level, std::string_view channel, fmt::string_view format, fmt::format_args args) {
    if (IsDropped(channel)) return;

    std::string text;
    try {
        text = fmt::vformat(format, args);
    } catch (const fmt::format_error&) {
        text = fmt::format("Wrong string format: ''{}''", format);
        level = Level::Error;
    }
    Engine::Log::Write(level, channel.empty() ? text : fmt::format("[{}] {}", channel, text));
}

}  // namespace Core::AppLogger
