#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"

namespace Engine {

class Widget;

/// The service that hands the pointer to the widgets.
class Pointer {
public:
    static Vec2 WorldPosition();

    /// The widget that a press at the point would reach.
    Ref<Widget> WidgetAt(Vec2 worldPoint) const;
    const Ref<Widget>& Hovered() const { return hovered_; }
    const Ref<Widget>& Held() const { return held_; }

    void Add(Ref<Widget> widget) { widgets_.push_back(std::move(widget)); }
    void Update();

    /// `Hovered` is another widget, or none.
    Event<> OnHoverChanged;
    /// Before the widget, if there is one, hears of the press: it is `Held`.
    Event<> OnPressed;
    /// In every later frame of a press, its last included, before any widget hears of that frame.
    Event<> OnHeld;

private:
    static void Send(Ref<Widget> widget, void (Widget::*hook)());
    void Hover(const Ref<Widget>& widget);

    std::vector<Ref<Widget>> widgets_;
    Ref<Widget> hovered_;
    Ref<Widget> held_;
};

}  // namespace Engine
