#pragma once

#include "engine/objects/Component.h"

namespace Engine {

/// Something that takes the pointer while it is running. Of those under the pointer, the one drawn nearest gets it,
/// and never one that has another of them below its object.
class Widget : public Component {
public:
    Widget();

    /// Where it takes the pointer, in its object's space: `Size` if that is set, else the object's anchored
    /// rectangle, else the bounds of the first renderer on or below it.
    virtual Rect Area() const;
    /// Whether the point is in its area and no mask hides it there.
    virtual bool Covers(Vec2 worldPoint) const;

    bool IsHovered() const;
    /// From a press on it until the release, wherever the pointer goes in between.
    bool IsHeld() const;

    Vec2 Size{0};
    Vec2 Offset{0};  // of the middle of `Size` from the object

protected:
    /// Where the pointer is, in its object's space.
    Vec2 LocalPointer() const;

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    /// In every later frame of the press, its last included.
    virtual void OnPointerHeld() {}
    /// Ends every press, also one during which the widget was hidden.
    virtual void OnPointerUp() {}

private:
    friend class Pointer;

    BOOST_DESCRIBE_CLASS(Widget, (Component), (Size, Offset), (), ())
};

/// Keeps the pointer from everything drawn behind it: in the whole view, unless it has a `Size`.
class Blocker final : public Widget {
public:
    bool Covers(Vec2 worldPoint) const override { return Size == Vec2(0) || Widget::Covers(worldPoint); }

private:
    BOOST_DESCRIBE_CLASS(Blocker, (Widget), (), (), ())
};

}  // namespace Engine
