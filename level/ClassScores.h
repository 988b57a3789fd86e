#pragma once
// The level's score: 1000 at the start, one point less every 11 frames of running play, shown
// with at least four digits ("0998"). The level controller stores it when the level is passed.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIText.h"

namespace engine {
class Registry;
}

class ClassScores : public engine::Behaviour {
public:
    inline static int Scores = 1000;
    inline static bool isStopScore = false;

    engine::Ref<engine::UIText> textScores; // where the score is shown
    int stepPause = 0;                      // frames since the last point was taken
    std::string strScores;                  // the text last shown

    void start() override;
    void update() override;
    void onDestroy() override;

    // "0998": the score in decimal, left-padded with "0" to four characters.
    static std::string formatScores(int scores);

    static void registerType(engine::Registry& registry);

private:
    void showScores();
};
