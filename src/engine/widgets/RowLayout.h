#pragma once

#include "engine/objects/Component.h"
#include "engine/widgets/Axis.h"

namespace Engine {

/// Lines its object's active children up, in order, and makes that object's anchored rectangle, if it has one, as long
/// as the row. It leaves their place across the row alone.
class RowLayout final : public Component {
public:
    /// Happens before every drawing; call it to know the places sooner.
    void Arrange();

    Engine::Axis Axis = Axis::Horizontal;
    /// The room that each child gets. With 0 it is the length of the child's anchored rectangle or else its renderer.
    float CellLength = 0;
    float Spacing = 0;
    float Padding = 0;  // at both ends
    /// The point of the row that lies on the object, from 0 (its start) to 1. An anchored rectangle's pivot goes first.
    float Alignment = 0.5f;

private:
    /// From the child's position, along the row.
    struct Extent {
        float Start = 0;
        float Length = 0;
    };

    void OnLateUpdate() override { Arrange(); }

    Extent ExtentOf(const SceneObject& child) const;
    /// Sizes the anchored rectangle and gives the place at which the row starts.
    float Fit(float length);

    BOOST_DESCRIBE_CLASS(RowLayout, (Component), (Axis, CellLength, Spacing, Padding, Alignment), (), ())
};

}  // namespace Engine
