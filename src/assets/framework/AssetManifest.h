#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/json/JSONNode.h"

namespace Core {

/// The JSON document that lists an asset and its parts, the asset itself first. A cache keeps it beside the bundle.
struct AssetManifest {
    /// One bundle of the list.
    struct AssetManifestItem {
        static constexpr std::string_view AssetIdField = "assetId";
        static constexpr std::string_view HashField = "crc";
        static constexpr std::string_view LengthField = "len";
        static constexpr std::string_view QualityField = "q";
        static constexpr std::string_view LanguageField = "locale";
        static constexpr std::string_view VariantField = "var";

        /// Absent unless the text is an object with an `AssetIdField`.
        static std::optional<AssetManifestItem> CreateFromString(std::string_view allData);
        static std::optional<AssetManifestItem> CreateFromJSONNode(const Vornix::JSONNode& rawData);
        const Vornix::JSONClass& ToJson() const { return RawData; }

        std::string AssetId;
        std::string Hash;    ///< CRC-32, eight hexadecimal digits.
        int32_t Length = 0;  ///< Bytes: the item's weight in the progress.
        std::string QualityTag;
        std::string LanguageTag;
        std::string VariantTag;
        Vornix::JSONClass RawData;

        // The partial manager's filter result, taken once.
        bool IsIgnoredChild = false;
        bool AssetIgnoreChecked = false;
    };

    static constexpr std::string_view AssetsField = "assets";

    /// Null unless the text is an object whose `AssetsField` is an array. Elements without an id are skipped.
    static std::shared_ptr<AssetManifest> CreateFromString(std::string_view allData);
    std::string ToJsonString() const { return RawData.ToString(); }

    bool ContainsAssetId(std::string_view assetId) const;
    /// The first item's hash, or empty.
    std::string GetMainAssetHash() const;
    /// Why the list cannot be trusted for this asset, or nothing. Its ids become paths and addresses: each must be the
    /// asset's own or a part of it, and a safe name; a length must be one that a bundle can have.
    std::optional<std::string> CheckItemsOf(const std::string& assetId) const;

    std::vector<AssetManifestItem> AssetManifestItems;
    Vornix::JSONClass RawData;
};

}  // namespace Core
