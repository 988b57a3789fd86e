/*
 * Polls the level controller and the acorn counter once a frame and derives the result, which
 * name() and summary() turn into text. Once a result is decided, later calls change nothing.
 */
#include "app/LevelOutcome.h"

#include "level/ClassLevelController.h"
#include "objects/ClassAcorn.h"

void LevelOutcome::observe(uint64_t frame) {
    if (decided())
        return;
    const ClassLevelController* c = ClassLevelController::LevelController.get();
    if (!c)
        return;
    if (c != seen_) {
        // A new attempt: its acorns have counted themselves in during its first frame.
        seen_ = c;
        total_ = ClassAcorn::CountAcornsOnLevel;
    }
    // The counter holds the acorns still left, so a total of 3 with 1 left gives 2 eaten. Updated
    // before the verdict, so the deciding frame's acorns count.
    eaten_ = total_ - ClassAcorn::CountAcornsOnLevel;
    if (c->isLevelPassed)
        kind_ = Kind::Won;
    else if (c->isLevelLose)
        kind_ = Kind::Lost;
    if (decided())
        frame_ = frame;
}

const char* LevelOutcome::name() const {
    switch (kind_) {
    case Kind::Won:
        return "won";
    case Kind::Lost:
        return "lost";
    case Kind::None:
        break;
    }
    return "none";
}

std::string LevelOutcome::summary(int level) const {
    std::string s = "level " + std::to_string(level) + ": " + name();
    if (decided())
        s += " at frame " + std::to_string(frame_);
    s += ", acorns " + std::to_string(eaten_) + " of " + std::to_string(total_);
    return s;
}
