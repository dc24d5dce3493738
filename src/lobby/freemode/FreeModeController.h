#pragma once

#include <vector>

#include "engine/objects/Component.h"

namespace Engine {
class Slider;
}

namespace View {

class FreemodeItem;
class ScrollableAreaOverride;

/// Free mode's row of slots: it opens the tiles that the player owns, and moves the row with its scroll bar.
class FreeModeController final : public Engine::Component {
public:
    /// `percent` runs from 0 to 1.
    void OnScrollMove(float percent);

    /// In the order of the row. The scene places them, `ItemLength` apart.
    std::vector<Ref<FreemodeItem>> SlotsList;
    Ref<SceneObject> ItemsContainer;
    /// It drives the bar, and the bar the container.
    Ref<ScrollableAreaOverride> ScrollableArea;
    Ref<Engine::Slider> ScrollBar;
    float ItemLength = 0;
    int ItemsOnScreen = 3;
    float AllLengthCut = 0;  // taken off the row's length

private:
    void OnStart() override;

    float scrollLength_ = 0;

    BOOST_DESCRIBE_CLASS(FreeModeController, (Engine::Component),
                         (SlotsList, ItemsContainer, ScrollableArea, ScrollBar, ItemLength, ItemsOnScreen,
                          AllLengthCut),
                         (), ())
};

}  // namespace View
