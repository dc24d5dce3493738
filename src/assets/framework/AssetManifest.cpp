/*
 * Parses the JSON list of an asset and its parts, and checks that list against the asset it was
 * fetched for. Parsing is lenient: an element that is no object or has no id is dropped, and an
 * absent field becomes an empty text or 0. CheckItemsOf is the strict step and names the first
 * item it refuses, so it belongs between the parsing and the use of the ids.
 */
#include "assets/framework/AssetManifest.h"

#include <fmt/format.h>

#include "assets/AssetManagerUtils.h"
#include "assets/framework/PartialAssetBundleManager.h"

namespace Core {
namespace {

/// The item's "len", read as it stands: a text that is no whole number from 0 to the largest length is refused.
bool IsLength(const Vornix::JSONNode& item) {
    const Vornix::JSONNode length = item[AssetManifest::AssetManifestItem::LengthField];
    if (!length) return true;
    const std::string text = length.Value();
    // At most ten digits reach std::stoll, so it can neither throw nor overflow: "2147483647"
    // passes, "2147483648" is read and then refused, and "-5" or "1.5" already fails the character
    // test.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    return std::stoll(text) <= INT32_MAX;
}

}  // namespace

std::optional<AssetManifest::AssetManifestItem> AssetManifest::AssetManifestItem::CreateFromString(
    std::string_view allData) {
    return CreateFromJSONNode(Vornix::JSON::Parse(allData));
}

std::optional<AssetManifest::AssetManifestItem> AssetManifest::AssetManifestItem::CreateFromJSONNode(
    const Vornix::JSONNode& rawData) {
    const auto object = rawData.AsObject();
    // The kind is tested first, so `object` is dereferenced only when the node is an object.
    if (rawData.GetKind() != Vornix::JSONNode::Kind::Object || !object->ContainsKey(AssetIdField)) return std::nullopt;
    const auto text = [&](std::string_view field) {
        return object->ContainsKey(field) ? (*object)[field].Value() : "";
    };
    return AssetManifestItem{
        .AssetId = text(AssetIdField),
        .Hash = text(HashField),
        .Length = object->ContainsKey(LengthField) ? (*object)[LengthField].AsInt() : 0,
        .QualityTag = text(QualityField),
        .LanguageTag = text(LanguageField),
        .VariantTag = text(VariantField),
        .RawData = *object,
    };
}

std::shared_ptr<AssetManifest> AssetManifest::CreateFromString(std::string_view allData) {
    const Vornix::JSONNode document = Vornix::JSON::Parse(allData);
    if (document.GetKind() != Vornix::JSONNode::Kind::Object) return nullptr;
    const Vornix::JSONNode assets = document[AssetsField];
    if (assets.GetKind() != Vornix::JSONNode::Kind::Array) return nullptr;

    auto manifest = std::make_shared<AssetManifest>();
    // The whole document is kept, so ToJsonString also writes the elements that the loop below
    // skips.
    manifest->RawData = *document.AsObject();
    for (const Vornix::JSONNode& element : assets.Childs()) {
        if (auto item = AssetManifestItem::CreateFromJSONNode(element)) {
            manifest->AssetManifestItems.push_back(std::move(*item));
        }
    }
    return manifest;
}

bool AssetManifest::ContainsAssetId(std::string_view assetId) const {
    return std::ranges::any_of(AssetManifestItems, [&](const auto& item) { return item.AssetId == assetId; });
}

std::string AssetManifest::GetMainAssetHash() const {
    return AssetManifestItems.empty() ? std::string() : AssetManifestItems.front().Hash;
}

std::optional<std::string> AssetManifest::CheckItemsOf(const std::string& assetId) const {
    const std::string partPrefix = assetId + PartialAssetBundleManager::ChildAssetDelimeter;
    for (const AssetManifestItem& item : AssetManifestItems) {
        // The delimiter is part of the prefix, so for the asset "hero" an item "heroine" is
        // refused although it starts with the same letters.
        const bool isOwn = item.AssetId == assetId || item.AssetId.starts_with(partPrefix);
        if (!isOwn || !AssetManagerUtils::IsSafePathPart(AssetManagerUtils::DeleteResExtension(item.AssetId))) {
            return fmt::format("the item '{}' is not of '{}'", item.AssetId, assetId);
        }
        // The raw text is tested because `Length` has already been converted to a number and no
        // longer shows what was written.
        if (!IsLength(item.RawData))
            return fmt::format("the item '{}' has a length of '{}'", item.AssetId,
                               item.RawData[AssetManifestItem::LengthField].Value());
    }
    return std::nullopt;
}

}  // namespace Core
