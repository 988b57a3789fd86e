#include "level/LevelUndo.h"

#include <algorithm>
#include <string>

#include "core/Prefs.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "level/ClassLevelController.h"
#include "menus/AutoFade.h"
#include "objects/ClassAcorn.h"

LevelUndo& LevelUndo::of(engine::World& world) {
    if (LevelUndo* undo = world.system<LevelUndo>())
        return *undo;
    return *world.addSystem<LevelUndo>();
}

void LevelUndo::sceneLoaded(engine::World& world) {
    if (rebuilding_ || held_)
        return;
    frames_.clear();
    moves_.clear();
    pending_ = false;
    scene_ = world.activeSceneIndex();
    random_ = world.randomAtSceneLoad();
    recording_ = world.findObjectOfType<ClassLevelController>() != nullptr;
}

void LevelUndo::beginFrame(engine::World& world) {
    if (!recording_ || rebuilding_ || held_)
        return;
    const engine::Input& input = world.input();
    const engine::Pointer& p = input.pointer();
    Frame f{world.time().unscaledDeltaTime, p.held, p.pressed, p.released, p.screen, {}};
    f.keys.assign(input.keysPressed().begin(), input.keysPressed().end());
    frames_.push_back(std::move(f));
}

void LevelUndo::pointerEvents(engine::World& world) {
    if (!recording_ || rebuilding_ || held_ || frames_.empty())
        return;
    const engine::Pointer& p = world.input().pointer();
    // A press on one of the game's buttons (pause, undo, skip) is no move.
    if (p.pressed && !ClassBaseButton::IsMouseDown)
        moves_.push_back(frames_.size() - 1);
    if (world.input().undoPressed())
        undo(world);
}

bool LevelUndo::canUndo() const {
    if (!recording_ || rebuilding_ || held_ || pending_ || moves_.empty())
        return false;
    const ClassLevelController* level = ClassLevelController::LevelController.get();
    return level && !level->isLevelPassed && !AutoFade::Fading();
}

bool LevelUndo::undo(engine::World& world) {
    if (!canUndo())
        return false;
    cut_ = moves_.back();
    moves_.pop_back();
    pending_ = true;
    world.afterFrame([this](engine::World& w) { rebuild(w); });
    return true;
}

void LevelUndo::feed(engine::World& world, const Frame& f) {
    engine::Input& input = world.input();
    input.beginFrame();
    if (f.pressed && f.released) {
        // Both edges in one frame: a tap (down then up) or a new press after a release.
        if (f.held) {
            input.pointerUp(f.screen);
            input.pointerDown(f.screen);
        } else {
            input.pointerDown(f.screen);
            input.pointerUp(f.screen);
        }
    } else if (f.pressed) {
        input.pointerDown(f.screen);
    } else if (f.released) {
        input.pointerUp(f.screen);
    } else if (f.held) {
        input.pointerDown(f.screen); // still held: only the position moves
    } else {
        input.pointerMove(f.screen);
    }
    for (int key : f.keys)
        input.keyDown(key);
}

void LevelUndo::restore(engine::World& world) {
    if (!held_)
        return;
    held_ = false;
    cut_ = frames_.size();
    rebuild(world);
}

void LevelUndo::rebuild(engine::World& world) {
    pending_ = false;
    // Frames and presses of this frame (after the undo was asked for) go with the move.
    frames_.resize(std::min(cut_, frames_.size()));
    while (!moves_.empty() && moves_.back() >= cut_)
        moves_.pop_back();
    const std::string* name = world.scenes().nameAt(scene_);
    if (!name) {
        recording_ = false;
        return;
    }
    const engine::Pointer live = world.input().pointer();
    rebuilding_ = true;
    const bool render = world.renderEnabled;
    world.renderEnabled = false;
    // The kept frames wrote their saved values and counted their acorns when they were played:
    // played again they keep their writes in memory and their acorns uncounted.
    const int acornsForAchi = ClassAcorn::CountAcornsEatedOnLevelForAchi;
    Prefs::beginScratch();
    world.random() = random_;
    world.loadSceneNow(*name);
    // The pointer is up before the first frame of a loaded level.
    world.input().pointerUp(live.screen);
    for (const Frame& f : frames_) {
        feed(world, f);
        world.frame(f.delta);
    }
    Prefs::endScratch();
    ClassAcorn::CountAcornsEatedOnLevelForAchi = acornsForAchi;
    world.renderEnabled = render;
    rebuilding_ = false;
    // Back to the live pointer, which is up again after the press that asked for the undo.
    world.input().beginFrame();
    world.input().pointerUp(live.screen);
    world.input().beginFrame();
    engine::log::info("Undo: level rebuilt from " + std::to_string(frames_.size()) + " frames, " +
                      std::to_string(moves_.size()) + " moves kept");
}
