/*
 * Passes the place of the more-games click on to the dialog's buttons and announces when the
 * dialog is closed. ClassMoreGames::FROM_WHERE must be set before waitABit runs.
 */
#include "services/ClassSliderPromo.h"

#include "core/NotificationCenter.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "services/ClassMoreGames.h"

void ClassSliderPromo::waitABit() {
    ClassBaseMenuSlider::waitABit();
    // Overwrites each button's own place, so it carries the one where the dialog was opened. Unset
    // references and objects without a ClassBaseButton are skipped.
    for (const auto* b : {&but_glt, &but_rumbo, &but_rumbo2})
        if (engine::GameObject* o = b->get())
            if (auto* button = o->getComponent<ClassBaseButton>())
                button->fromWhere = ClassMoreGames::FROM_WHERE;
}

void ClassSliderPromo::clickClose() {
    ClassBaseMenuSlider::clickClose();
    NotificationCenter::getI().postNotification(CLICK_CLOSE_CLIDER_PROMO, this);
}

void ClassSliderPromo::registerType(engine::Registry& registry) {
    registry.add<ClassSliderPromo>("ClassSliderPromo")
        .base<ClassBaseMenuSlider>()
        .field("but_glt", &ClassSliderPromo::but_glt)
        .field("but_rumbo", &ClassSliderPromo::but_rumbo)
        .field("but_rumbo2", &ClassSliderPromo::but_rumbo2)
        .method("clickClose", &ClassSliderPromo::clickClose);
}
