#pragma once

#include <span>
#include <vector>

#include "engine/draw/Renderer.h"

/// Reads and changes the drawing order of every renderer on and below some objects, inactive ones included.
namespace View::SortingOrderUtil {

using Selection = std::span<const Ref<SceneObject>>;

enum class SortingOrderModificationType {
    Set,
    SetBaseSortingOrder,  ///< The lowest gets the order, and the others keep their distances from it.
    IncreaseSortingOrder,
    SetBaseSortingOrderByParent,  ///< The same as `SetBaseSortingOrder`.
};

/// Sprites, texts and the rest, each once.
std::vector<Ref<Engine::Renderer>> GetRenderers(Selection selection);
/// The lowest order; the greatest `int` when nothing is drawn.
int GetBaseSortingOrder(Selection selection);

/// The renderers on `excludeObjects` keep their order, but count towards the base.
void ModifySortingOrder(Selection selection, int sortingOrder, SortingOrderModificationType type,
                        Selection excludeObjects = {});
/// Does nothing for a number that is no layer's.
void SetSortingLayer(Selection selection, int sortingLayer);

}  // namespace View::SortingOrderUtil
