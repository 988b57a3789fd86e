#pragma once
// A more-games button: remembers the place to hand to the promotion dialog's buttons, reports
// the click and opens the promotion dialog (the resource "sliderPromo").

#include <string>

#include "core/ui/ClassBaseButton.h"

class ClassMoreGames : public ClassBaseButton {
public:
    // The place of the last more-games click.
    inline static std::string FROM_WHERE;
    std::string fromWhereForSlider;

    void onClick() override;
    void clickPromo();

    static void registerType(engine::Registry& registry);
};
