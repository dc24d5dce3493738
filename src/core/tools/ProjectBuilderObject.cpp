/*
 * The first call copies the stored asset, or default settings, into a service; later calls return
 * that service, so edits go to the copy.
 */
#include "core/tools/ProjectBuilderObject.h"

#include "engine/base/Service.h"
#include "engine/content/Resources.h"

namespace Core {

ProjectBuilderObject& ProjectBuilderObject::Instance() {
    if (auto* cached = Engine::FindService<ProjectBuilderObject>()) return *cached;
    const auto stored = Engine::Resources::Find<ProjectBuilderObject>(BuildSettingsAssetName);
    return Engine::MakeService<ProjectBuilderObject>(stored ? *stored : ProjectBuilderObject());
}

}  // namespace Core
