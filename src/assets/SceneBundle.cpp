/*
 * Opens the bundle on request, notes the scene paths in it and asks the engine for one of them.
 * Both `LoadScene` overloads go through `GetScenes`, which refreshes `scenes_` before it calls
 * back; a name is then turned into an index, and the index into a request. When the bundle cannot
 * be opened `scenes_` is absent, and the request ends in false.
 */
#include "assets/SceneBundle.h"

#include <algorithm>

#include "assets/AssetLog.h"
#include "engine/content/Scenes.h"

namespace Core {
namespace {

std::string_view StripSceneExtension(std::string_view scenePath) {
    if (scenePath.ends_with(SceneBundle::SceneExtension)) scenePath.remove_suffix(SceneBundle::SceneExtension.size());
    return scenePath;
}

}  // namespace

void SceneBundle::GetScenes(Callback<void(const ScenePaths&)> callback) {
    // An unloaded bundle is answered at once, without a try at opening it.
    if (IsUnloaded()) {
        LogAssetError("Bundle {} was unloaded.", AssetId());
        scenes_.reset();
        return callback(scenes_);
    }
    LoadFromDisk(Bind(this, [this, callback](AssetLoadState result) {
        scenes_ = result == AssetLoadState::Ok ? ScenePaths(EngineBundle()->ScenePaths()) : std::nullopt;
        callback(scenes_);
    }));
}

void SceneBundle::LoadScene(std::string sceneName, OnRequested success) {
    // The name is looked up inside the callback, because `scenes_` is up to date only there.
    GetScenes(Bind(this, [=, this](const ScenePaths&) { success(LoadSceneInternal(FindSceneByName(sceneName))); }));
}

void SceneBundle::LoadScene(int index, OnRequested success) {
    GetScenes(Bind(this, [=, this](const ScenePaths&) { success(LoadSceneInternal(index)); }));
}

bool SceneBundle::LoadSceneInternal(int index) const {
    // A failed opening and the -1 of an unknown name end here without a log line of their own.
    if (!scenes_ || index < 0) return false;
    if (index >= std::ssize(*scenes_)) {
        LogAssetError("Could not instantiate scene id={} from bundle: {}", index, AssetId());
        return false;
    }
    return Engine::Service<Engine::Scenes>().Load(StripSceneExtension(scenes_->at(index)));
}

int SceneBundle::FindSceneByName(const std::string& sceneName) const {
    if (!scenes_) return -1;
    const std::string file = sceneName + std::string(SceneExtension);
    // An exact path wins; failing that, the first path that ends with the file name, so a scene in
    // a folder is found by its bare name.
    auto found = std::ranges::find(*scenes_, file);
    if (found == scenes_->end()) {
        found = std::ranges::find_if(*scenes_, [&](const std::string& path) { return path.ends_with(file); });
    }
    return found == scenes_->end() ? -1 : static_cast<int>(found - scenes_->begin());
}

}  // namespace Core
