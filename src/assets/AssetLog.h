#pragma once

#include "util/log/AppLogger.h"

namespace Core {

template <class... Args>
void LogAssetError(fmt::format_string<const Args&...> format, const Args&... args) {
    AppLogger::LogErrorCh<Args...>(CoreLoggerChannels::AssetBundleApi, format, args...);
}

/// For what the registry mends by itself, such as a damaged file that it fetches again.
template <class... Args>
void LogAssetWarning(fmt::format_string<const Args&...> format, const Args&... args) {
    AppLogger::LogWarningCh<Args...>(CoreLoggerChannels::AssetBundleApi, format, args...);
}

}  // namespace Core
