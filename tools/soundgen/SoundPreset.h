#pragma once

#include "Audio.h"
#include "BlockFile.h"
#include "Layer.h"
#include "Master.h"

#include <string>
#include <vector>

namespace soundgen {

// One sound effect or ambience of presets.txt.
struct SoundPreset {
    std::string path; // resource path without extension, e.g. "Sounds/clickBut"
    int line = 0;
    double length = 0.0; // seconds; 0 = as long as its layers and effect tails
    bool loop = false;
    int channels = 1;
    double peakDb = -1.0;
    MasterEffects master;
    std::vector<Layer> layers;
};

std::vector<SoundPreset> parseSoundPresets(std::string_view text, const std::string& file);

Audio renderSound(const SoundPreset& preset, int sampleRate = kSampleRate);

} // namespace soundgen
