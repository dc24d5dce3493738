/*
 * The parts of the singleton templates that need no template parameter: preparing the object that
 * carries one, and logging duplicates.
 */
#include "core/base/BaseSingleton.h"

#include "engine/reflect/ClassTable.h"
#include "util/log/AppLogger.h"

namespace Core {

void BaseSingleton::NameAndKeep(SceneObject& object, const std::type_info& type) {
    object.SetName("S_" + Engine::ClassTable::NameOf(type));
    object.KeepAcrossScenes();
}

// It only logs; AdoptFirst then goes on with the first one found.
void BaseSingleton::ReportDuplicates() {
    AppLogger::LogErrorCh(CoreLoggerChannels::Core,
                          "Something went really wrong - there should never be more than 1 singleton! "
                          "Reopening the scene might fix it.");
}

}  // namespace Core
