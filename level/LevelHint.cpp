#include "level/LevelHint.h"

#include <cmath>
#include <string>

#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIText.h"
#include "level/ClassLevelController.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassNumLevel.h"
#include "level/LevelUndo.h"
#include "menus/AutoFade.h"
#include "objects/ClassAcorn.h"

namespace {
constexpr int64_t kAfterWinFrames = 72;      // 1.2 s: the piggy eats, the win waits 3.5 s
constexpr uint64_t kAfterScriptFrames = 600; // 10 s after the last event at most
} // namespace

LevelHint& LevelHint::of(engine::World& world) {
    if (LevelHint* hint = world.system<LevelHint>())
        return *hint;
    return *world.addSystem<LevelHint>();
}

bool LevelHint::canShow(engine::World& world) const {
    if (active())
        return false;
    const ClassLevelController* level = ClassLevelController::LevelController.get();
    if (!level || &level->world() != &world || level->isLevelPassed || level->isLevelLose ||
        ClassLevelController::IsGamePlayPause || ClassAcorn::CountAcornsOnLevel <= 0 ||
        AutoFade::Fading())
        return false;
    const LevelUndo* undo = world.system<LevelUndo>();
    return undo && undo->recording() && !undo->rebuilding() && !undo->held() &&
           world.scenes().nameAt(undo->levelScene());
}

bool LevelHint::show(engine::World& world, engine::Replay solution) {
    if (!canShow(world) || solution.events().empty())
        return false;
    solution_ = std::move(solution);
    phase_ = Phase::Starting;
    LevelUndo::of(world).hold(); // this frame is the attempt's last until it comes back
    world.afterFrame([this](engine::World& w) { begin(w); });
    return true;
}

void LevelHint::stop(engine::World& world) {
    if (phase_ != Phase::Playing)
        return;
    phase_ = Phase::Ending;
    world.afterFrame([this](engine::World& w) { end(w); });
}

void LevelHint::setPointer(engine::Input& input, const engine::Pointer& p) {
    // Held or up at the place, without this frame's edges.
    input.beginFrame();
    if (p.held)
        input.pointerDown(p.screen);
    else
        input.pointerUp(p.screen);
    input.beginFrame();
}

void LevelHint::begin(engine::World& world) {
    LevelUndo& undo = LevelUndo::of(world);
    const std::string* name = world.scenes().nameAt(undo.levelScene());
    if (!name) {
        phase_ = Phase::Off;
        undo.restore(world);
        return;
    }
    live_ = world.input().pointer();
    savedAcornsForAchi_ = ClassAcorn::CountAcornsEatedOnLevelForAchi;
    Prefs::beginScratch();
    world.random() = undo.levelRandom();
    world.loadSceneNow(*name);
    ghost_ = HintGhost();
    ghost_.build(world);
    // The copy starts as a level does: the pointer up, no edges.
    ghostPointer_ = engine::Pointer{}; // as in a fresh run: up, at the origin
    setPointer(world.input(), ghostPointer_);
    elapsed_ = 0;
    scriptFrame_ = 0;
    wonAt_ = -1;
    phase_ = Phase::Playing;
    engine::log::info("Hint: the solution of " + *name + " plays, " +
                      std::to_string(solution_.events().size()) + " pointer events");
}

void LevelHint::beginFrame(engine::World& world) {
    if (phase_ != Phase::Playing)
        return;
    engine::Input& input = world.input();
    live_ = input.pointer();
    if (live_.pressed || input.keyPressed(kEscapeKey))
        stop(world);
    // The copy's frame sees only the ghost: its pointer as it was, then the script's events
    // up to this moment. Script frames are 1/60 s of real time from the copy's start.
    scriptFrame_ = static_cast<uint64_t>(std::floor(elapsed_ * kScriptRate + 1e-3));
    elapsed_ += world.time().unscaledDeltaTime;
    setPointer(input, ghostPointer_);
    solution_.apply(world, scriptFrame_);
    ghostPointer_ = input.pointer();
}

void LevelHint::lateUpdate(engine::World& world) {
    if (phase_ != Phase::Playing && phase_ != Phase::Ending)
        return;
    if (phase_ == Phase::Playing) {
        dressCopy(world);
        if (engine::Camera* camera = world.mainCamera())
            ghost_.show(camera->screenToWorld(ghostPointer_.screen), ghostPointer_.held,
                        ghostPointer_.pressed);
        if (wonAt_ < 0 && ClassAcorn::CountAcornsOnLevel <= 0)
            wonAt_ = static_cast<int64_t>(scriptFrame_);
        if (copyIsOver())
            stop(world);
    }
    // The player's pointer back for the platform's next events.
    setPointer(world.input(), live_);
}

void LevelHint::dressCopy(engine::World& world) {
    // The copy's HUD is made by its level and shows its buttons as the level starts; here they
    // would only mislead, and the number banner would hide the ghost. The title says "Hint".
    if (ClassLevelMenu* hud = ClassLevelMenu::m_Instance.get()) {
        for (engine::Transform* child : hud->gameObject().transform().children())
            if (child->gameObject().name().rfind("but", 0) == 0 && child->gameObject().activeSelf())
                child->gameObject().setActive(false);
        for (engine::UIText* text : {hud->textLevel.get(), hud->textLevelBlack.get()})
            if (text)
                text->setText(kTitle);
    }
    if (ClassNumLevel* banner = world.findObjectOfType<ClassNumLevel>())
        banner->gameObject().setActive(false);
}

bool LevelHint::copyIsOver() const {
    const ClassLevelController* level = ClassLevelController::LevelController.get();
    if (!level || level->isLevelLose || level->isLevelPassed)
        return true;
    if (wonAt_ >= 0 && static_cast<int64_t>(scriptFrame_) >= wonAt_ + kAfterWinFrames)
        return true;
    return scriptFrame_ >= solution_.lastFrame() + kAfterScriptFrames;
}

void LevelHint::end(engine::World& world) {
    engine::log::info("Hint: over after " + std::to_string(scriptFrame_) +
                      " frames; the level comes back");
    // The copy's saved values and acorns are forgotten; the rebuild keeps its own in memory.
    Prefs::endScratch();
    ClassAcorn::CountAcornsEatedOnLevelForAchi = savedAcornsForAchi_;
    phase_ = Phase::Rebuilding;
    LevelUndo::of(world).restore(world);
    ghost_ = HintGhost();
    phase_ = Phase::Off;
}
