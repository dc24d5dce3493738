#include "assets/AssetManagerUtils.h"

#include <algorithm>

#include "util/text/StringUtils.h"

namespace Core::AssetManagerUtils {

std::string DeleteResExtension(std::string assetId) {
    return StringUtils::Replace(std::move(assetId), {{kBundleExtension, ""}, {kPartPrefix, ""}, {kResPrefix, ""}});
}

bool IsSafePathPart(std::string_view text) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    // Any leading dot, since the folder of a child bundle is only the start of its name.
    return !text.empty() && !text.starts_with('.') && std::ranges::none_of(text, isForbidden);
}

}  // namespace Core::AssetManagerUtils
