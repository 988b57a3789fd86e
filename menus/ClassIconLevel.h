#pragma once
// One level icon of the selector. It draws its level as locked, open, current, passed by a win
// or passed by a skip from the saved keys, opens a newly reached level with its effect, and
// starts its level through the fader when tapped.
//
// Per-level keys are the prefix followed by the level number in decimal (OpenLevel7), flags
// are ints (1 yes, 0 or absent no). A level whose scene file does not exist yet is drawn
// locked whatever its keys say.

#include <string>
#include <vector>

#include "core/ClassMyObject.h"
#include "core/ClassSound.h"
#include "core/LiveList.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIPointerHandler.h"

namespace engine {
class GameObject;
class UIImage;
class UIText;
} // namespace engine

class ClassIconLevel : public ClassMyObject, public engine::UIPointerHandler {
public:
    inline static const std::string OpenLevel = "OpenLevel";         // + N: int flag
    inline static const std::string PassedLevel = "PassedLevel";     // + N: int flag
    inline static const std::string NoSkipLevel = "NoSkipLevel";     // + N: int flag, 1 = by play
    inline static const std::string ScoreLevel = "ScoreLevel";       // + N: int
    inline static const std::string MaxScoreLevel = "MaxScoreLevel"; // + N: int
    inline static const std::string NumCurrentLevel = "NumCurrentLevel"; // int, 0 = none yet
    inline static const std::string NumLevelReadyForOpen = "NumLevelReadyForOpen"; // int, 0 = none
    inline static const std::string IsStoryWas = "IsStoryWas";                     // int flag
    inline static const std::string MAX_LEVELS = "MAX_LEVELS";                     // int
    inline static const std::string IS_GAMEOVER = "IS_GAMEOVER";                   // int flag

    int numLevel = 1;
    bool isOpen = false;
    bool isOpenTemp = false;
    int isPassed = 0;
    bool isCurrent = false;
    engine::Ref<engine::GameObject> picClose, picCurrent, picLock;
    engine::Ref<engine::GameObject> butOpen, butPassed;
    engine::Ref<engine::UIImage> imageOpen, imagePassed;
    engine::Ref<engine::UIText> textLevelOpen, textLevelPassed;
    ClassSound::Clip soundClick;

    // Level 1 counts as open whether or not its key is set.
    static bool isLevelOpen(int numLevel);
    static void CancelCurrent();
    static float GetCurrentPositionY();
    static bool GetIsLevelOpen(int numberLevel);
    static bool GetIsLevelPassed(int numberLevel);
    static bool GetIs3LevelsCreared();
    // The icons alive in the selector, in start order.
    static std::vector<ClassIconLevel*> icons();

    void start() override;
    void destroy() override;

    void close();
    void open();
    void setCurrent();
    void setPassed();
    void testSkipLevel();
    void openTemp();
    void openReadyLevel();
    void clickSelect();
    void loadShareData();
    // The level's scene file exists (levels are built one by one).
    bool hasScene() const;

    void onUIPointerDown() override;
    void onUIPointerUp() override;

    static void registerType(engine::Registry& registry);

private:
    void showNumbers(bool shown);
    static LiveList<ClassIconLevel> ArrIcons;
};
