/*
 * Gives an object the sort key of the renderer that stands for it.
 */
#include "engine/render/SortKey.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

namespace engine {

int64_t renderSortKey(const GameObject& object) {
    const Renderer* r = object.getComponent<Renderer>();
    if (!r)
        r = object.getComponentInChildren<Renderer>(true);
    if (!r)
        return kNoRenderer;
    int layer = 0;
    if (const SortingLayers* table = sortingLayersOf(object.world())) {
        layer = table->indexOf(r->sortingLayer);
    } else {
        SortingLayers fallback; // worlds without the render basics (some tests)
        fallback.load(SortingLayers::defaultFile(object.world()));
        layer = fallback.indexOf(r->sortingLayer);
    }
    // The layer outweighs the order: layer 1 with order -1 gives 6442450943, above 4294967295 for
    // layer 0 with the largest order.
    return makeSortKey(layer, r->sortingOrder);
}

} // namespace engine
