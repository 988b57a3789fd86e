/*
 * Builds the text once from the controller's static number, "L-7" for level 7, so a later change
 * of that number is not shown. Either text may be missing.
 */
#include "level/ClassShowNumLevel.h"

#include "engine/core/Reflection.h"
#include "level/ClassLevelController.h"

void ClassShowNumLevel::start() {
    std::string text = "L-" + std::to_string(ClassLevelController::NumLevel);
    if (textLevel)
        textLevel->setText(text);
    if (textLevelBlack)
        textLevelBlack->setText(text);
}

void ClassShowNumLevel::registerType(engine::Registry& registry) {
    registry.add<ClassShowNumLevel>("ClassShowNumLevel")
        .field("textLevel", &ClassShowNumLevel::textLevel)
        .field("textLevelBlack", &ClassShowNumLevel::textLevelBlack);
}
