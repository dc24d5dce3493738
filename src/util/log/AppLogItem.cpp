/*
 * Formats log records and keeps a bounded list of recent ones. ToDeviceConsole filters a message
 * by the logger's settings, trims the shared list, appends the new item and hands back a copy.
 */
#include "util/log/AppLogItem.h"

#include "engine/base/Service.h"
#include "util/log/AppLogger.h"
#include "util/text/Unicode.h"

namespace Core {
namespace {

constexpr int kShortMessageCharacters = 50;
constexpr int kItemsTrimmedAtOnce = 10;

struct RecentItems {
    std::vector<AppLogItem> Items;
};

}  // namespace

std::string_view InternalLogger::ErrLevelToString(ErrLevel level, bool asChar) {
    switch (level) {
        case ErrLevel::Warning: return asChar ? "[w] " : "Warning";
        case ErrLevel::Error: return asChar ? "[e] " : "Error";
        case ErrLevel::Exception: return asChar ? "[ex] " : "Exception";
        // Log, like a value outside the enum, falls through to the return below, whose short form
        // is empty so that ordinary lines carry no tag.
        case ErrLevel::Log: break;
    }
    return asChar ? "" : "Log";
}

InternalLogger::ErrLevel InternalLogger::LogTypeToErrLevel(Engine::Log::Level logType) {
    switch (logType) {
        case Engine::Log::Level::Warning: return ErrLevel::Warning;
        case Engine::Log::Level::Error: return ErrLevel::Error;
        case Engine::Log::Level::Info: break;
    }
    return ErrLevel::Log;
}

// Members are initialised in the order of their declaration, so LevelStr and Channel must be
// declared before StackTrace, which uses both. An error "lost" on channel "Net" starts as "[e]
// [Net] lost", with the trace on the next line.
AppLogItem::AppLogItem(InternalLogger::ErrLevel level, std::string_view message, std::string_view channel,
                       std::string_view stackTrace)
    : ErrLevel(level),
      LevelStr(InternalLogger::ErrLevelToString(level, true)),
      Channel(channel),
      Message(message),
      StackTrace(
          fmt::format("{}{}{}\n{}", LevelStr, channel.empty() ? "" : "[" + Channel + "] ", message, stackTrace)) {}

std::string AppLogItem::ToString() const {
    return fmt::format("{}[{}] {}", LevelStr, Channel, FirstCharacters(Message, kShortMessageCharacters));
}

// This is the live list; references to its items do not outlast the next append or trim.
std::vector<AppLogItem>& AppLogger::AppLogs() {
    return Engine::Service<RecentItems>().Items;
}

std::optional<AppLogItem> AppLogger::ToDeviceConsole(InternalLogger::ErrLevel errLevel, std::string_view message,
                                                     std::string_view channel, std::string_view stackTrace) {
    if (!IsLoggerEnabled() || !IsAmong(errLevel, InternalLogger::VerbosityLevels)) return std::nullopt;

    std::vector<AppLogItem>& items = AppLogs();
    // With a limit of 100, a list of 111 drops its 10 oldest and grows to 102 with the new item,
    // so it then swings between 102 and 111. The signed size keeps short lists from wrapping
    // around, and passing the test means that there are more than 10 items to erase from.
    if (std::ssize(items) - kItemsTrimmedAtOnce > std::max(Config().LogsLimit, 0)) {
        items.erase(items.begin(), items.begin() + kItemsTrimmedAtOnce);
    }
    return items.emplace_back(errLevel, message, channel, stackTrace);
}

}  // namespace Core
