#pragma once
// Camera limits of the level camera and the low-device threshold.

class ClassConstants {
public:
    static constexpr float LOW_DEVICE_FRONTIER = 960.0f;
    // Smallest and largest orthographic half-height of the level camera.
    inline static float MIN_SIZE_CAMERA = 3.8f;
    inline static float MAX_SIZE_CAMERA = 4.6f;
};
