/*
 * Reads lists and settings from the built-in JSON data, turning absent or misshapen data into
 * defaults instead of errors.
 */
#include "assets/framework/AssetBundleListConfig.h"

#include "core/GameConfig.h"
#include "core/GameCore.h"
#include "util/json/JSONUtils.h"

namespace Core {
namespace {

// Anything but an array gives an empty list, so a single text in place of a list is ignored.
std::vector<std::string> TextsOf(const Vornix::JSONNode& list) {
    std::vector<std::string> texts;
    if (list.GetKind() != Vornix::JSONNode::Kind::Array) return texts;
    for (const Vornix::JSONNode& item : list.Childs()) texts.push_back(item.Value());
    return texts;
}

}  // namespace

AssetBundleListConfig AssetBundleListConfig::LoadConfig(const std::string& configType) {
    const Vornix::JSONNode data = JSONUtils::LoadFromResource(configType, false);
    if (data.GetKind() != Vornix::JSONNode::Kind::Object) return {};
    return {.BundleAssetIds = TextsOf(data["BundleAssetIds"])};
}

AssetManagerConfig AssetManagerConfig::LoadConfig() {
    const Vornix::JSONNode data = JSONUtils::LoadFromResource(ConfigFileName, false);
    if (data.GetKind() != Vornix::JSONNode::Kind::Object) return {};
    // Dereferenced only after the kind check above. `UseAssetBundles` is not read from the data
    // and keeps its default of true.
    const auto object = *data.AsObject();
    return {.ResourceSubPaths = TextsOf(data["ResourceSubPaths"]),
            .EditorResourcePaths = TextsOf(data["EditorResourcePaths"]),
            .TestAssetBundlePlatform = object.ContainsKey("TestAssetBundlePlatform")
                                           ? data["TestAssetBundlePlatform"].Value()
                                           : std::string()};
}

std::string AssetManagerConfig::GetPlatform() const {
    // The test platform wins over the game's own, even while no core is active. With neither, the
    // result is empty.
    if (!TestAssetBundlePlatform.empty()) return TestAssetBundlePlatform;
    return GameCore::Active() ? std::string(GameConfig::Platform) : std::string();
}

}  // namespace Core
