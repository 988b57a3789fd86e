/*
 * Reacts to pointer down and up by writing one grey level into the images of both faces; a missing
 * face or image is skipped.
 */
#include "menus/ClassButClickIconSelector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UIImage.h"

void ClassButClickIconSelector::tint(float grey) {
    for (const auto* face : {&butOpen, &butPassed})
        if (engine::GameObject* o = face->get())
            if (auto* image = o->getComponent<engine::UIImage>())
                image->color = engine::Color{grey, grey, grey, 1};
}

void ClassButClickIconSelector::onUIPointerDown() {
    // Both faces are tinted, so it does not matter which one is showing. Release writes plain
    // white and does not restore an earlier colour.
    tint(0.8f);
}

void ClassButClickIconSelector::onUIPointerUp() {
    tint(1.0f);
}

void ClassButClickIconSelector::registerType(engine::Registry& registry) {
    registry.add<ClassButClickIconSelector>("ClassButClickIconSelector")
        .field("butOpen", &ClassButClickIconSelector::butOpen)
        .field("butPassed", &ClassButClickIconSelector::butPassed);
}
