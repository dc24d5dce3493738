#pragma once

#include "features/loaders/LocalResourceLoader.h"
#include "features/offers/resources/FeatureResources.h"

namespace Core {
class SceneBundle;
}

/// Picks the loader for an entry of a feature's resource list by the entry's name.
namespace Features::MixedResourceLoader {

inline constexpr std::string_view kBundlePrefix = "res://";

/// For a template. Null, with an error line, when the entry names a bundle: those hold scenes.
template <class T>
std::shared_ptr<ILoader> GetResource(const std::string& promoId, const ResItem& resConfig,
                                     Callback<void(const Ref<T>&)> dataCallback) {
    if (resConfig.Name.starts_with(kBundlePrefix)) {
        Core::AppLogger::LogErrorCh(promoId, "Skipping {}: only scenes come from bundles", resConfig.Name);
        return nullptr;
    }
    return std::make_shared<LocalResourceLoader<T>>(promoId, resConfig.Name, std::move(dataCallback));
}

/// For a scene, whose bundle it registers for download. Null for a built-in scene, which needs no loading, and for an
/// entry that the cache refuses. `baseVersion` serves when the entry names none.
std::shared_ptr<ILoader> LoadAsset(const std::string& promoId, const ResItem& resConfig, const std::string& baseVersion,
                                   bool loadToMemory,
                                   Callback<void(const std::shared_ptr<Core::SceneBundle>&)> dataCallback);

}  // namespace Features::MixedResourceLoader
