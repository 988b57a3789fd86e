#pragma once
// The share button: the button's click, then the click reported from its place. The sharing
// itself is bound in the scene (`share` copies the share text to the clipboard).

#include "core/ui/ClassBaseButton.h"

class ClassButSharing : public ClassBaseButton {
public:
    void onClick() override;
    void share();

    static void registerType(engine::Registry& registry);
};
