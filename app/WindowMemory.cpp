/*
 * Stores the window's place as integers in the preference store and reads it back. Size and
 * position are checked apart, so one bad pair does not discard the other.
 */
#include "app/WindowMemory.h"

#include "engine/store/PreferenceStore.h"

namespace window_memory {

namespace {
constexpr int kMinWidth = 320, kMinHeight = 240, kMaxSide = 8192;
constexpr int kFarAway = 100000; // positions beyond this are not a screen's
} // namespace

engine::WindowPlace recall(const engine::PreferenceStore& store, engine::WindowPlace fallback) {
    engine::WindowPlace p = fallback;
    int w = store.getInt(kWidth, 0), h = store.getInt(kHeight, 0);
    // A missing size reads as 0 and fails the minimum. Both sides must pass: a stored 1280 by 100
    // keeps the fallback's width too.
    if (w >= kMinWidth && w <= kMaxSide && h >= kMinHeight && h <= kMaxSide) {
        p.width = w;
        p.height = h;
    }
    if (store.hasKey(kX) && store.hasKey(kY)) {
        int x = store.getInt(kX), y = store.getInt(kY);
        if (x > -kFarAway && x < kFarAway && y > -kFarAway && y < kFarAway) {
            p.x = x;
            p.y = y;
        }
    }
    p.fullscreen = store.getInt(kFullscreen, fallback.fullscreen ? 1 : 0) == 1;
    return p;
}

void remember(engine::PreferenceStore& store, const engine::WindowPlace& place) {
    store.setInt(kWidth, place.width);
    store.setInt(kHeight, place.height);
    // A centred place has no coordinates to keep, so any position saved earlier stays in the
    // store.
    if (place.x != engine::WindowPlace::kCentered && place.y != engine::WindowPlace::kCentered) {
        store.setInt(kX, place.x);
        store.setInt(kY, place.y);
    }
    store.setInt(kFullscreen, place.fullscreen ? 1 : 0);
}

} // namespace window_memory
