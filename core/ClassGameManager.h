#pragma once
// The device-class probe, made on first use: a device counts as weak when its largest texture
// is exactly 2048 pixels or both screen sides are below LOW_DEVICE_FRONTIER.

#include <memory>

class ClassGameManager {
public:
    // The single instance; the probe runs once, when it is made.
    static ClassGameManager& Instance();

    // True until the probe runs.
    bool isLowDevice = true;

    // The rule itself. A maxTextureSize of 0 means the renderer is not known.
    static bool IsLowDevice(int maxTextureSize, int screenWidth, int screenHeight);

private:
    static std::unique_ptr<ClassGameManager> instance;
};
