#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Asset.h"

namespace Engine {

class Image;

/// A picture from sprites/. Its measures, in design pixels, are known at once; it is decoded only for a window.
struct Sprite {
    Vec2 Size{0};
    Vec2 Pivot{0.5f};  ///< fractions of the size from the lower left
    Vec2 SliceMin{0};  ///< the left and bottom borders that nine-slicing does not stretch
    Vec2 SliceMax{0};  ///< the right and top ones
    std::shared_ptr<const Engine::Image> Image;

    /// Around the pivot.
    Rect Bounds() const { return Rect::FromSize(-Pivot * Size, Size); }
};

template <>
struct AssetKind<Sprite> {
    static constexpr std::string_view kFolder = "sprites";
    static constexpr std::string_view kExtension = ".png";
    /// A picture holds its textures, which are most of what a scene costs in memory.
    static constexpr bool kReleasedWhenUnused = true;

    static std::shared_ptr<const Sprite> Load(const AssetFile& file);
};

/// A service: the pictures loaded since the window last drew. It makes their textures with the first frame of their
/// scene, so that play does not stutter when each first comes into view.
struct NewImages : std::vector<std::weak_ptr<const Image>> {
    /// Without a window nobody takes them, and pictures come again on every visit to their scene: those that have
    /// gone meanwhile are dropped whenever the list has doubled.
    void Add(const std::shared_ptr<const Image>& image);

    /// The pictures so far, which leaves the list empty and `AreMadeAhead` as it is.
    std::vector<std::weak_ptr<const Image>> Take();

    /// Set by a window that takes them in its next frame: each is then decoded from the moment that it is loaded, on
    /// threads of their own, beside the rest of its scene's building.
    bool AreMadeAhead = false;

private:
    static constexpr size_t kFirstPrune = 64;
    size_t pruneAt_ = kFirstPrune;
};

}  // namespace Engine
