#pragma once
// The primary pointer (left mouse button or first touch) and keys, as the frame sees them.
// Fed by the window's events or by a replay script.

#include <unordered_set>

#include "engine/core/Math.h"

namespace engine {

struct Pointer {
    bool held = false;
    bool pressed = false;  // went down this frame
    bool released = false; // went up this frame
    Vec2 screen;           // pixels, origin top-left, y down
};

class Input {
public:
    const Pointer& pointer() const { return pointer_; }
    bool keyPressed(int key) const { return keysPressed_.count(key) > 0; }
    const std::unordered_set<int>& keysPressed() const { return keysPressed_; }
    // The undo command (Ctrl+Z) was given this frame.
    bool undoPressed() const { return undo_; }

    // Called by the platform at the start of each frame, before events.
    void beginFrame() {
        pointer_.pressed = pointer_.released = false;
        keysPressed_.clear();
        undo_ = false;
    }
    void pointerDown(Vec2 screen) {
        pointer_.screen = screen;
        if (!pointer_.held)
            pointer_.pressed = true;
        pointer_.held = true;
    }
    void pointerMove(Vec2 screen) { pointer_.screen = screen; }
    void pointerUp(Vec2 screen) {
        pointer_.screen = screen;
        if (pointer_.held)
            pointer_.released = true;
        pointer_.held = false;
    }
    void keyDown(int key) { keysPressed_.insert(key); }
    void undoDown() { undo_ = true; }

private:
    Pointer pointer_;
    std::unordered_set<int> keysPressed_;
    bool undo_ = false;
};

} // namespace engine
