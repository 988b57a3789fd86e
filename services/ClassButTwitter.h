#pragma once
// The button to the maker's page on Twitter.

#include "core/ui/ClassBaseButton.h"

class ClassButTwitter : public ClassBaseButton {
public:
    void onClick() override;

    static void registerType(engine::Registry& registry);
};
