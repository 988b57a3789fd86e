#pragma once
// The keyboard: Esc goes back (the pause dialog in a level, the previous screen in the menus,
// closing the open dialog), P pauses and resumes, R restarts the level, Enter presses the
// focused button (or the default one, nearest the middle of the screen, except during play),
// the arrows and Tab
// move the focus between the buttons and icons that a tap would reach, and the focus is drawn
// as a ring. F11 (full screen) belongs to the platform.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/render/RenderSystem.h"

namespace engine {
class GameObject;
}

class KeyboardControl : public engine::System, public engine::OverlayPainter {
public:
    // What a key did, for the log and the tests.
    enum class Action { None, Pause, Resume, CloseDialog, Restart, Back, Press, Focus };

    void beginFrame(engine::World& world) override;
    void paintOverlay(engine::World& world, engine::DrawContext& context) override;

    // Handles one key (an SDL key code); what it did.
    Action key(engine::World& world, int keyCode);

    engine::GameObject* focused() const { return focus_.get(); }
    // The UI objects a tap would reach now, in reading order (top to bottom, left to right).
    static std::vector<engine::GameObject*> focusables(engine::World& world);
    // The screen position (pixels) of a UI object's middle.
    static engine::Vec2 screenCentre(engine::World& world, const engine::GameObject& object);

private:
    Action back(engine::World& world);
    Action togglePause(engine::World& world);
    Action press(engine::World& world);
    Action moveFocus(engine::World& world, engine::Vec2 direction);
    Action nextFocus(engine::World& world);
    engine::GameObject* defaultButton(engine::World& world) const;
    bool focusStillValid(engine::World& world) const;

    engine::Ref<engine::GameObject> focus_;
};

// Adds the keyboard to a world (and its focus ring to the world's renderer, when there is one).
KeyboardControl& installKeyboard(engine::World& world);
