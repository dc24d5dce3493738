#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "util/json/JSONNode.h"

namespace Core {

/// The JSON document that lists an asset and its parts. A cache keeps it beside the bundle.
struct AssetManifest {
    static constexpr std::string_view AssetsField = "assets";

    /// Null unless the text is an object with `AssetsField`.
    static std::shared_ptr<AssetManifest> CreateFromString(std::string_view allData);
    std::string ToJsonString() const { return RawData.ToString(); }

    Vornix::JSONClass RawData;
};

}  // namespace Core
