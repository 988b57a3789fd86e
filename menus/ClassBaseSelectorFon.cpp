/*
 * Builds the full picture's path from the sprite name already set on the image and swaps it in
 * during awake(), unless the device is marked as low.
 */
#include "menus/ClassBaseSelectorFon.h"

#include "core/ClassGameManager.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UIImage.h"

std::string ClassBaseSelectorFon::fullPicturePath(const std::string& lowPath) {
    // The folder is split off so that a "_low" in it survives, while the name loses all of its
    // own: "a_low/b_low_low" becomes "a_low/b". Without a slash the whole path is the name.
    size_t slash = lowPath.find_last_of('/');
    std::string folder = slash == std::string::npos ? "" : lowPath.substr(0, slash + 1);
    std::string name = lowPath.substr(folder.size());
    for (size_t at; (at = name.find("_low")) != std::string::npos;)
        name.erase(at, 4);
    return folder + name;
}

void ClassBaseSelectorFon::awake() {
    componentImage = gameObject().getComponent<engine::UIImage>();
    engine::UIImage* image = componentImage.get();
    if (!image)
        return;
    bool low = ClassGameManager::Instance().isLowDevice;
    engine::log::info(std::string("ClassBaseSelectorFon ClassGameManager.Instance.isLowDevice=") +
                      (low ? "True" : "False"));
    if (!low)
        image->setSprite(fullPicturePath(image->sprite()));
}

void ClassBaseSelectorFon::registerType(engine::Registry& registry) {
    registry.add<ClassBaseSelectorFon>("ClassBaseSelectorFon");
}
