#include "assets/framework/AssetManifest.h"

namespace Core {

std::shared_ptr<AssetManifest> AssetManifest::CreateFromString(std::string_view allData) {
    const auto document = Vornix::JSON::Parse(allData).AsObject();
    if (!document || !document->ContainsKey(AssetsField)) return nullptr;
    return std::make_shared<AssetManifest>(*document);
}

}  // namespace Core
