#pragma once
// The level selector's list: its vertical position scrolls the icons. It follows a dragging
// pointer between its limits (0 at the top, `maxY` below), glides after release with a speed
// that decays by 5% a frame and stops at a limit, moves automatically to bring an icon to
// height 0, and freezes once a level is tapped. Its last position is saved.

#include <string>

#include "core/ClassBaseGameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class UIText;
} // namespace engine

class ClassSelectorScroll : public ClassBaseGameObject {
public:
    // float: the scroll's vertical position.
    inline static const std::string REMEMBER_POSITION = "REMEMBER_POSITION";
    // The live list; none outside the selector.
    static engine::Ref<ClassSelectorScroll> SelectorScroll;

    engine::Vec2 startPos{}, lastMousePos{}, startMousePos{}, lastPos{}, oldPos{};
    bool isDrag = false;
    bool isMoveWas = false;
    float maxY = -30;
    bool isSlowDown = false;
    float speed = 0;
    bool isClickOnIconLevel = false;
    engine::Ref<engine::AudioSource> audioSours;
    engine::Ref<engine::UIText> textDebug;
    float autoMoveSpeed = 0;

    void start() override;
    void update() override;
    void destroy() override;
    bool testOutScreen() override { return false; }

    void goNewPosY(float newPosY);
    void clickOnIconLevel();
    void setRememberPosition();
    static float getRememberPosition();
    void moveHasStoped() override;
    engine::Routine calculateStartPos();

    static void registerType(engine::Registry& registry);

private:
    // The automatic move: a smoothed glide towards the target height (the base's glide stops
    // at once from rest, so the list keeps its own).
    void stepAutoMove();
    float y() const;
    void setY(float y);
};
