/*
 * Lets buttons outside the scroll area drive it: ScrollFrom ties a button's pointer events to the
 * area's drag and hover state, and a button let go during a swipe has its click suppressed.
 */
#include "lobby/widgets/ScrollableAreaOverride.h"

namespace View {

void ScrollableAreaOverride::ScrollFrom(Engine::Button& item) {
    item.OnDown.Add(Bind(this, &ScrollableAreaOverride::CheckUIItemButtonDown));
    item.OnUp.Add(Bind(this, [this, button = Ref(&item)] { CheckUIItemButtonUp(*button); }));
    item.OnRelease.Add(Bind(this, &ScrollableAreaOverride::CheckUIItemButtonRelease));
    item.OnHoverOver.Add(Bind(this, &ScrollableAreaOverride::CheckUIItemButtonHoverOver));
    item.OnHoverOut.Add(Bind(this, &ScrollableAreaOverride::CheckUIItemButtonHoverOut));
}

void ScrollableAreaOverride::CheckUIItemButtonUp(Engine::Button& item) const {
    if (IsSwiping()) item.SuppressClick();
}

}  // namespace View
