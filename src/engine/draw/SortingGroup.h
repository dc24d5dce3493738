#pragma once

#include "engine/draw/Sorted.h"

namespace Engine {

/// Makes its object and all below it one thing in the drawing order: their layers and orders count only among
/// themselves. Its colour tints and fades them all.
class SortingGroup final : public Sorted {
    BOOST_DESCRIBE_CLASS(SortingGroup, (Sorted), (), (), ())
};

}  // namespace Engine
