#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollArea.h"

namespace View {

/// A scroll area that can also be dragged and wheeled from chosen buttons, wherever in the scene they are.
class ScrollableAreaOverride final : public Engine::ScrollArea {
public:
    ScrollableAreaOverride() { ScrollsFromChildren = false; }

    /// Passes the button's five pointer events to the operations below.
    void ScrollFrom(Engine::Button& item);

    void CheckUIItemButtonDown() { BeginDrag(); }
    /// A press that has become a scroll does not click.
    void CheckUIItemButtonUp(Engine::Button& item) const;
    void CheckUIItemButtonRelease() { EndDrag(); }
    void CheckUIItemButtonHoverOver() { SetHoveredThroughChild(true); }
    void CheckUIItemButtonHoverOut() { SetHoveredThroughChild(false); }

private:
    BOOST_DESCRIBE_CLASS(ScrollableAreaOverride, (Engine::ScrollArea), (), (), ())
};

}  // namespace View
