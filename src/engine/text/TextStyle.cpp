/*
 * Reads a text style into a shared object and fails it without a Font, which layout and drawing
 * use unconditionally.
 */
#include "engine/text/TextStyle.h"

#include "engine/reflect/JsonMapping.h"

namespace Engine {

std::shared_ptr<const TextStyle> AssetKind<TextStyle>::Load(const AssetFile& file) {
    const auto style = std::make_shared<TextStyle>();
    file.ReadDocument([&](const JsonReader& in) {
        in.Read(*style);
        if (!style->Font) in.Fail("a text style needs a Font");
    });
    return style;
}

}  // namespace Engine
