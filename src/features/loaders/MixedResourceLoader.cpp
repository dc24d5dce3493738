/*
 * Creates the download loader for a scene that comes from a bundle, choosing the version to ask
 * for.
 */
#include "features/loaders/MixedResourceLoader.h"

#include "assets/AssetResourceLoader.h"

namespace Features::MixedResourceLoader {

std::shared_ptr<ILoader> LoadAsset(const std::string& promoId, const ResItem& resConfig, const std::string& baseVersion,
                                   bool loadToMemory,
                                   Callback<void(const std::shared_ptr<Core::SceneBundle>&)> dataCallback) {
    // A name without the prefix needs no loader. The null can go straight to AddLoader, which
    // skips it.
    if (!resConfig.Name.starts_with(kBundlePrefix)) return nullptr;
    // The entry's own version wins: with baseVersion "7", an entry with "9" loads 9 and one
    // without a version loads 7.
    const std::string& version = resConfig.Version.empty() ? baseVersion : resConfig.Version;
    return Core::AssetResourceLoader<Core::SceneBundle>::Create(promoId, resConfig.Name, version, resConfig.Crc,
                                                                loadToMemory, std::move(dataCallback));
}

}  // namespace Features::MixedResourceLoader
