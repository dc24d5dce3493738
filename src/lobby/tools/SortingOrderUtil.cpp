/*
 * Collects the renderers under a selection and reads or rewrites their order and layer. The other
 * functions all go through `GetRenderers`, so they agree on what a selection covers.
 */
#include "lobby/tools/SortingOrderUtil.h"

#include <algorithm>
#include <limits>

#include "util/scene/LayersUtil.h"

namespace View::SortingOrderUtil {

using Engine::Renderer;

std::vector<Ref<Renderer>> GetRenderers(Selection selection) {
    std::vector<Ref<Renderer>> renderers;
    for (const Ref<SceneObject>& object : selection) {
        for (const Ref<Renderer>& renderer : object->FindAllInChildren<Renderer>(Engine::Search::IncludeInactive)) {
            // A selection may hold both an object and its parent, which finds the same renderer
            // twice. Without this test an increase would be applied to it twice.
            if (std::ranges::count(renderers, renderer) == 0) renderers.push_back(renderer);
        }
    }
    return renderers;
}

int GetBaseSortingOrder(Selection selection) {
    int base = std::numeric_limits<int>::max();
    for (const Ref<Renderer>& renderer : GetRenderers(selection)) base = std::min(base, renderer->Order);
    return base;
}

void ModifySortingOrder(Selection selection, int sortingOrder, SortingOrderModificationType type,
                        Selection excludeObjects) {
    // Read before the loop, because the loop changes the very orders it is worked out from.
    const int base = GetBaseSortingOrder(selection);
    for (const Ref<Renderer>& renderer : GetRenderers(selection)) {
        // Only the renderer's own object is compared, so renderers on the children of an excluded
        // object still change.
        if (std::ranges::count(excludeObjects, Ref(&renderer->Object())) > 0) continue;
        switch (type) {
            using enum SortingOrderModificationType;
            case Set: renderer->Order = sortingOrder; break;
            case IncreaseSortingOrder: renderer->Order += sortingOrder; break;
            case SetBaseSortingOrder:
            // With orders 3, 5 and 9 and a new base of 10, each gets 10 - 3 = 7 added, which gives
            // 10, 12 and 16.
            case SetBaseSortingOrderByParent: renderer->Order += sortingOrder - base; break;
        }
    }
}

void SetSortingLayer(Selection selection, int sortingLayer) {
    if (Core::LayersUtil::GetSortingLayers().count(sortingLayer) == 0) return;
    for (const Ref<Renderer>& renderer : GetRenderers(selection)) {
        renderer->Layer = static_cast<Engine::SortingLayer>(sortingLayer);
    }
}

}  // namespace View::SortingOrderUtil
