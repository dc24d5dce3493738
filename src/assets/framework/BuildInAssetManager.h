#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Resources.h"

namespace Core {

struct AssetManifest;

/// What is part of the application itself: its scenes, and templates in the folders that `AssetManagerConfig` names.
class BuildInAssetManager {
public:
    BuildInAssetManager();
    virtual ~BuildInAssetManager() = default;

    /// Cached per id.
    virtual bool IsInBuild(const std::string& assetId);
    virtual bool IsSceneAssetBundleExist(const std::string& /*assetId*/) { return false; }
    virtual bool IsLocalTemplateExist(const std::string& assetId);
    template <class T = Engine::SceneObject>
    Ref<T> LoadLocalTemplate(const std::string& assetId) {
        if (!IsLocalTemplateExist(assetId)) return nullptr;
        return Engine::Detail::PartOf<T>(Engine::Resources::FindTemplate(assetPathCache_.at(assetId)));
    }
    /// One item: the asset itself.
    virtual std::shared_ptr<AssetManifest> CreateBuildInManifest(const std::string& assetId) const;

protected:
    virtual void InitPathList();
    virtual void InitSceneList();

private:
    std::map<std::string, bool> inBuildAssets_;
    std::map<std::string, std::string> assetPathCache_;
    std::vector<std::string> templatePaths_;
};

}  // namespace Core
