// The sorting-layer settings: read, then every layer looked up.

#include "FuzzWorld.h"
#include "engine/render/SortingLayers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    engine::SortingLayers layers;
    layers.load(fuzz::writeFile("sorting_layers.json", data, size));
    for (const auto& name : layers.names())
        (void)layers.indexOf(name);
    (void)layers.indexOf("Default");
    return 0;
}
