#pragma once
// The HUD's undo button: takes back the player's last move (LevelUndo). Ctrl+Z does the same.

#include "core/ui/ClassBaseButton.h"

class ClassButUndo : public ClassBaseButton {
public:
    void onClick() override;

    static void registerType(engine::Registry& registry);
};
