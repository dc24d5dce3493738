#pragma once

#include <compare>
#include <vector>

#include <boost/describe.hpp>

namespace Engine {

class SceneObject;

/// Back to front. Within a layer the greater order is in front, then the smaller z, then the later in the scene's tree.
enum class SortingLayer {
    Background,
    Default,
    Interface,  ///< panels and bars over a scene
    Overlay,    ///< whatever covers a whole scene, such as a loading curtain
    Popup,
    Front,  ///< flying rewards
};
BOOST_DESCRIBE_ENUM(SortingLayer, Background, Default, Interface, Overlay, Popup, Front)

/// The place of a renderer or a sorting group among the others of its group.
struct SortKey {
    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
    float Nearness = 0;  ///< minus the world's z

    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

/// Where an object stands in the picture, for finding the nearest of several: the greater is in front.
class DrawOrder {
public:
    /// An object that draws nothing itself, such as a button or a hit area, takes the layer and order of the first
    /// renderer below it, or failing that of the nearest above it.
    static DrawOrder Of(const SceneObject& object);

    friend auto operator<=>(const DrawOrder&, const DrawOrder&) = default;

private:
    struct Step {
        SortKey Key;
        std::vector<size_t> TreePath;

        friend auto operator<=>(const Step&, const Step&) = default;
    };

    std::vector<Step> steps_;  ///< its sorting groups from the outermost, then itself
};

}  // namespace Engine
