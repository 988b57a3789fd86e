#pragma once
// The level-complete dialog. For now only the counter the level start reads; the dialog comes
// with the level dialogs.

class ClassSliderCompleteLevel {
public:
    // Level-complete dialogs that have come to rest since the game started.
    inline static int CountInterlevelHeppened = 0;
};
