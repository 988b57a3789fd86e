#pragma once
// One number that orders renderers back to front: sorting layer position, then order in layer.
// Pointer picking uses it to prefer the object drawn on top.

#include <cstdint>
#include <limits>

namespace engine {

class GameObject;
class SortingLayers;

constexpr int64_t kNoRenderer = std::numeric_limits<int64_t>::min();

constexpr int64_t makeSortKey(int layerIndex, int orderInLayer) {
    return (static_cast<int64_t>(layerIndex) << 32) +
           (static_cast<int64_t>(orderInLayer) + 0x80000000LL);
}

// The key of the object's own renderer or, failing that, the first renderer among its
// descendants (depth first); kNoRenderer when it has none.
int64_t renderSortKey(const GameObject& object);

} // namespace engine
