#pragma once

#include "util/log/AppLogger.h"

namespace Core {

template <class... Args>
void LogAssetError(fmt::format_string<const Args&...> format, const Args&... args) {
    AppLogger::LogErrorCh<Args...>(CoreLoggerChannels::AssetBundleApi, format, args...);
}

}  // namespace Core
