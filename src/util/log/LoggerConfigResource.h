#pragma once

#include "engine/content/Asset.h"
#include "util/log/LoggerConfig.h"

namespace Core {

/// The logger's configuration as content: data/LoggerConfigResource.yaml.
struct LoggerConfigResource {
    /// Empty when the game ships none.
    static Engine::Asset<LoggerConfigResource> Instance();

    LoggerConfig Config;
};
BOOST_DESCRIBE_STRUCT(LoggerConfigResource, (), (Config))

}  // namespace Core
