#pragma once
// Whether a menu button is being pressed right now (ClassBaseButton::IsMouseDown): pointer-driven
// rope code ignores the pointer while it is. Until the menu buttons exist no button is ever held.

#if __has_include("menus/ClassBaseButton.h")
#include "menus/ClassBaseButton.h"
inline bool isMenuButtonHeld() {
    return ClassBaseButton::IsMouseDown;
}
#else
inline bool isMenuButtonHeld() {
    return false;
}
#endif
