#pragma once

#include <string>

#include "engine/draw/Renderer.h"

namespace View {

/// A layout aid: keeps a readable copy of where its object's renderer stands in the drawing order.
class TestSortingOrder final : public Engine::Component {
public:
    std::string SortingLayerName;
    int SortingLayerID = 0;  // also its place from back to front
    int SortingOrder = 0;

private:
    void OnUpdate() override {
        const auto renderer = Object().Find<Engine::Renderer>();
        if (!renderer) return;
        SortingLayerName = Engine::EnumName(renderer->Layer);
        SortingLayerID = static_cast<int>(renderer->Layer);
        SortingOrder = renderer->Order;
    }

    BOOST_DESCRIBE_CLASS(TestSortingOrder, (Engine::Component), (), (), ())
};

/// Marks the object that heads a scene's layers. It does nothing.
class SortingLayersController final : public Engine::Component {
    BOOST_DESCRIBE_CLASS(SortingLayersController, (Engine::Component), (), (), ())
};

}  // namespace View
