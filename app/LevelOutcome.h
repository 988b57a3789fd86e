#pragma once
// What became of the level being played: won (passed), lost, or neither yet, with the frame it
// was decided on and the acorns eaten of the level's total. The runner watches the level
// controller after every frame; the first decision of a run is kept.

#include <cstdint>
#include <string>

class ClassLevelController;

class LevelOutcome {
public:
    enum class Kind { None, Won, Lost };

    // Call after every frame with the index of that frame.
    void observe(uint64_t frame);

    Kind kind() const { return kind_; }
    bool decided() const { return kind_ != Kind::None; }
    // "won", "lost" or "none".
    const char* name() const;
    // "level 3: won at frame 412, acorns 2 of 2".
    std::string summary(int level) const;

private:
    Kind kind_ = Kind::None;
    uint64_t frame_ = 0;
    int eaten_ = 0;
    int total_ = 0;
    const ClassLevelController* seen_ = nullptr;
};
