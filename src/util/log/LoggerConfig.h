#pragma once

#include <string>
#include <vector>

#include <boost/describe/class.hpp>

namespace Core {

/// What `AppLogger` lets through.
struct LoggerConfig {
    int LogsLimit = 20;  // items that the in-memory list keeps at least
    bool IsEnabled = true;
    std::vector<std::string> Muted;  // channels
};
BOOST_DESCRIBE_STRUCT(LoggerConfig, (), (LogsLimit, IsEnabled, Muted))

}  // namespace Core
