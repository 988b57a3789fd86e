#pragma once
// Seeded random numbers: the same seed gives the same run.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) : engine_(seed) {}
    void seed(uint64_t s) { engine_.seed(s); }

    // Whole number in [min, max): the upper bound is excluded; min when the range is empty.
    int range(int min, int max) {
        if (max <= min)
            return min;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(engine_() % span));
    }
    // Float in [min, max]: both bounds can come out.
    float range(float min, float max) { return min + (max - min) * value(); }
    // Float in [0, 1], both included.
    float value() { return static_cast<float>(engine_() % (kSteps + 1)) / kSteps; }

private:
    static constexpr uint64_t kSteps = 1u << 24;
    std::mt19937_64 engine_;
};

} // namespace engine
