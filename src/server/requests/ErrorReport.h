#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "util/log/AppLogItem.h"

namespace Core {

/// What the game server is told about an error.
struct ErrorPayload {
    std::string ErrLevel;
    std::string Channel;
    std::string Message;
    std::string StackTrace;
    std::string Platform;
    std::string Version;
    std::string BuildNumber;
    std::string AppId;
    bool IsDev = false;
    std::optional<std::string> User;
    std::optional<std::string> Context;  // always null
};
BOOST_DESCRIBE_STRUCT(ErrorPayload, (),
                      (ErrLevel, Channel, Message, StackTrace, Platform, Version, BuildNumber, AppId, IsDev, User,
                       Context))

namespace InternalLogger {

/// Reports an item of one of the `SendLevels` while the game core can reach the server. It never fails: a report must
/// not cause another.
void SendError(const AppLogItem& item);
inline void SendError(ErrLevel level, std::string_view message, std::string_view channel, std::string_view stackTrace) {
    SendError({level, message, channel, stackTrace});
}

}  // namespace InternalLogger
}  // namespace Core
