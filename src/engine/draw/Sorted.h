#pragma once

#include "engine/draw/DrawOrder.h"
#include "engine/objects/Component.h"

namespace Engine {

/// What a renderer and a sorting group share: a place in the drawing order, and a colour that multiplies what is drawn.
class Sorted : public Component {
public:
    SortKey Key() const { return {Layer, Order, -Object().Position().z}; }

    SortingLayer Layer = SortingLayer::Default;
    int Order = 0;
    Engine::Color Color;

protected:
    Sorted() = default;

private:
    BOOST_DESCRIBE_CLASS(Sorted, (Component), (Layer, Order, Color), (), ())
};

}  // namespace Engine
