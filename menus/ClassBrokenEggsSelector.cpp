/*
 * Reads the saved number of eaten acorns once in start() and either hides the object or writes the
 * padded number into two texts. Later changes to the saved value do not show until start() runs on
 * a new instance.
 */
#include "menus/ClassBrokenEggsSelector.h"

#include "core/Prefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UIText.h"
#include "objects/ClassAcorn.h"
#include "services/ClassLinks.h"

std::string ClassBrokenEggsSelector::counterText(int count) {
    std::string s = std::to_string(count);
    // The length test keeps the unsigned subtraction from wrapping for five digits or more; 42 has
    // two digits and gets two zeros.
    if (s.size() < 4)
        s.insert(0, 4 - s.size(), '0');
    return s;
}

void ClassBrokenEggsSelector::start() {
    ClassBaseButton::start();
    int eaten = Prefs::getInt(ClassAcorn::COUNT_EATED_ACORNS);
    // With nothing to show, the whole object is switched off, which takes the tap area with it.
    if (eaten == 0) {
        gameObject().setActive(false);
        return;
    }
    std::string text = counterText(eaten);
    if (engine::UIText* t = countEated.get())
        t->setText(text);
    if (engine::UIText* t = countEaterFon.get())
        t->setText(text);
}

void ClassBrokenEggsSelector::onClick() {
    ClassBaseButton::onClick();
    click();
}

void ClassBrokenEggsSelector::click() {
    ClassLinks::ClickLeaderboard();
}

void ClassBrokenEggsSelector::registerType(engine::Registry& registry) {
    registry.add<ClassBrokenEggsSelector>("ClassBrokenEggsSelector")
        .base<ClassBaseButton>()
        .field("countEated", &ClassBrokenEggsSelector::countEated)
        .field("countEaterFon", &ClassBrokenEggsSelector::countEaterFon)
        .method("click", &ClassBrokenEggsSelector::click);
}
