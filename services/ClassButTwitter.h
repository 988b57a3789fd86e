#pragma once
// The button to the maker's page on Twitter.

#include "menus/ClassBaseButton.h"

class ClassButTwitter : public ClassBaseButton {
public:
    void onClick() override;

    static void registerType(engine::Registry& registry);
};
