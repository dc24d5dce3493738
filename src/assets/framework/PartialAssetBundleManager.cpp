#include "assets/framework/PartialAssetBundleManager.h"

#include "assets/AssetManagerUtils.h"

namespace Core::PartialAssetBundleManager {
namespace {

std::string UpToDelimiter(const std::string& text) {
    return text.substr(0, text.find(ChildAssetDelimeter));
}

}  // namespace

bool IsChildAsset(const std::string& assetId) {
    const size_t position = assetId.find(ChildAssetDelimeter);
    return position != std::string::npos && position > 0;
}

std::string GetParentAssetId(const std::string& assetId) {
    return IsChildAsset(assetId) ? UpToDelimiter(assetId) : assetId;
}

std::string GetFilePath(const std::string& assetId) {
    const std::string name = AssetManagerUtils::DeleteResExtension(assetId);
    return (IsChildAsset(assetId) ? UpToDelimiter(name) : name) + '/' + name;
}

}  // namespace Core::PartialAssetBundleManager
