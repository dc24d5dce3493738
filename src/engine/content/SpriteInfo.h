#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace Engine {

/// What the build noted about a picture from its SVG source, to be had without decoding it.
struct SpriteInfo {
    Vec2 Size{0};                  // design pixels
    Vec2 Pivot{0.5f};              // fractions of the size, from the lower left
    std::array<float, 4> Slice{};  // left, top, right and bottom, in design pixels; all 0 when not nine-sliced

    BOOST_DESCRIBE_CLASS(SpriteInfo, (), (Size, Pivot, Slice), (), ())
};

SpriteInfo ReadSpriteInfo(const AssetFile& picture);

}  // namespace Engine
