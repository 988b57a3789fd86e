// The build list: read, then asked for each scene's file as the game asks.

#include "FuzzWorld.h"
#include "engine/scene/SceneList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    engine::SceneList list;
    list.setSceneFolder(fuzz::scratch() / "scenes");
    if (list.loadFile(fuzz::writeFile("build.json", data, size)))
        for (int i = 0; i < list.count(); ++i)
            if (const std::string* name = list.nameAt(i); name && list.exists(*name))
                (void)list.indexOf(*name);
    return 0;
}
