/*
 * Looks up the logger's configuration among the engine's resources, by a fixed name.
 */
#include "util/log/LoggerConfigResource.h"

#include "engine/content/Resources.h"

namespace Core {

Engine::Asset<LoggerConfigResource> LoggerConfigResource::Instance() {
    return Engine::Resources::Find<LoggerConfigResource>("LoggerConfigResource");
}

}  // namespace Core
