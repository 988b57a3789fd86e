/*
 * Runs a score countdown that is held in statics, so it can be read without the object; start()
 * therefore has to reset both statics for each level.
 */
#include "level/ClassScores.h"

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {
constexpr int kStartScores = 1000;
constexpr int kFramesPerPoint = 11;
constexpr size_t kMinDigits = 4;
} // namespace

void ClassScores::start() {
    Scores = kStartScores;
    isStopScore = false;
    showScores();
}

void ClassScores::update() {
    if (isStopScore || world().time().timeScale == 0 || Scores <= 0)
        return;
    // The eleventh counted frame takes the point, 1000 to 999. Frames skipped above do not count,
    // and a partial count survives a pause.
    if (++stepPause >= kFramesPerPoint) {
        stepPause = 0;
        --Scores;
        showScores();
    }
}

void ClassScores::onDestroy() {
    // The result has to be read before the object goes, since the static is 0 afterwards.
    Scores = 0;
}

std::string ClassScores::formatScores(int scores) {
    std::string text = std::to_string(scores);
    // The test also keeps the unsigned subtraction from wrapping when the text is longer than four
    // characters.
    if (text.size() < kMinDigits)
        text.insert(0, kMinDigits - text.size(), '0');
    return text;
}

void ClassScores::showScores() {
    strScores = formatScores(Scores);
    if (engine::UIText* text = textScores.get())
        text->setText(strScores);
}

void ClassScores::registerType(engine::Registry& registry) {
    registry.add<ClassScores>("ClassScores").field("textScores", &ClassScores::textScores);
}
