/*
 * Finds the widget under the pointer each frame and tells it, and the one being held, what the
 * pointer does. `Update` raises the held event first, then renews the hover, then handles a press
 * or lift, so that a press goes to the widget hovered in this very frame. Listeners and hooks run
 * guarded.
 */
#include "engine/widgets/Pointer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/draw/Camera.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/Widget.h"
#include "engine/window/DeveloperGui.h"

namespace Engine {
namespace {

constexpr std::string_view kFaultPlace = "Pointer event";

void Raise(const Event<>& event) {
    Guarded(kFaultPlace, [&] { event.Raise(); });
}

// A widget on the same object does not count as inside.
bool HoldsAnyOf(const Widget& outer, const std::vector<Widget*>& widgets) {
    return std::ranges::any_of(widgets, [&](const Widget* inner) {
        return &inner->Object() != &outer.Object() && inner->Object().IsInside(outer.Object());
    });
}

}  // namespace

Vec2 Pointer::WorldPosition() {
    const Rect view = Camera::VisibleWorld();
    // Scales screen to world: a pointer at half the screen size lands in the middle of the view.
    return view.Min + Service<Input>().PointerPosition() * (view.Size() / Screen::Size());
}

Ref<Widget> Pointer::WidgetAt(Vec2 worldPoint) const {
    if (!Camera::VisibleWorld().Contains(worldPoint)) return nullptr;

    std::vector<Widget*> hits;
    for (const Ref<Widget>& widget : widgets_) {
        if (widget && widget->IsRunning() && widget->Covers(worldPoint)) hits.push_back(widget.Get());
    }
    Widget* nearest = nullptr;
    for (Widget* hit : hits) {
        // A widget gives way to any hit widget below its object, whatever their draw order. Among
        // the rest, the later added wins a tie.
        if (HoldsAnyOf(*hit, hits)) continue;
        if (!nearest || DrawOrder::Of(hit->Object()) >= DrawOrder::Of(nearest->Object())) nearest = hit;
    }
    return nearest;
}

void Pointer::Update() {
    std::erase_if(widgets_, [](const Ref<Widget>& widget) { return !widget; });
    const Input& input = Service<Input>();

    if (!input.PointerWentDown() && (input.IsPointerDown() || input.PointerWentUp())) {
        Raise(OnHeld);
        if (held_ && held_->IsRunning()) Send(held_, &Widget::OnPointerHeld);
    }
    const DeveloperGui* const panels = FindService<DeveloperGui>();
    Hover(panels && panels->HasPointer() ? nullptr : WidgetAt(WorldPosition()));

    if (input.PointerWentDown()) {
        held_ = hovered_;
        Raise(OnPressed);
        Send(held_, &Widget::OnPointerDown);
    } else if (held_ && (input.PointerWentUp() || !held_->IsRunning())) {
        // A held widget that stops running gets its up as well, without waiting for the lift.
        Send(std::exchange(held_, nullptr), &Widget::OnPointerUp);
    }
}

void Pointer::Send(Ref<Widget> widget, void (Widget::*hook)()) {
    if (widget) Guarded(kFaultPlace, [&] { (*widget.*hook)(); });
}

void Pointer::Hover(const Ref<Widget>& widget) {
    if (widget == hovered_) return;
    // `hovered_` changes before the hooks run, so the old widget's exit already sees the new one.
    Send(std::exchange(hovered_, widget), &Widget::OnPointerExit);
    Send(widget, &Widget::OnPointerEnter);
    Raise(OnHoverChanged);
}

}  // namespace Engine
