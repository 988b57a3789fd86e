#pragma once
// A sound loaded from a WAV resource. Its length always comes from the file's header; the
// decoded samples exist only while an audio device is open.

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

struct DeviceSample; // the backend's decoded copy

struct AudioClip {
    std::string path;  // the resource path it was loaded by
    double length = 0; // seconds
    uint32_t sampleRate = 0;
    uint16_t channels = 0;
    uint64_t frames = 0;
    std::shared_ptr<DeviceSample> sample; // null without a device
};

} // namespace engine
