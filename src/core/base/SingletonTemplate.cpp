/*
 * Finds a singleton's template by its class's name in the class table and copies the whole object
 * that carries it.
 */
#include "core/base/SingletonTemplate.h"

#include "engine/content/Resources.h"
#include "engine/reflect/ClassTable.h"
#include "engine/reflect/Instantiate.h"
#include "util/log/AppLogger.h"

namespace Core {

// The copy is not live yet: the caller installs it. After a null nothing is recorded, so the next
// Instance call searches, and logs, again.
Ref<SceneObject> Detail::InstantiateSingleton(const std::type_info& type) {
    const std::string name = Engine::ClassTable::NameOf(type);
    if (const auto source = Engine::Resources::FindTemplate<BaseSingleton>(name)) {
        return Engine::Instantiate(Ref(&source->Object()));
    }
    AppLogger::LogErrorCh(CoreLoggerChannels::Popups, "Missing popup: {}", name);
    return nullptr;
}

}  // namespace Core
