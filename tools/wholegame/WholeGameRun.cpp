/*
 * Plays the game from its start to the selector after the last requested level, working out the
 * pointer input from what the world shows. A turn of the loop looks at the world, plans taps or a
 * level's recorded moves, feeds those due now, then steps one frame. A scene change resets the
 * progress kept per scene, and an error message or the final selector ends the loop. Planned
 * input, waits and time limits all compare against the world's frame count.
 */
#include "tools/wholegame/WholeGameRun.h"

#include <cmath>
#include <iostream>
#include <optional>

#include "core/ClassCoins.h"
#include "core/Prefs.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/scene/SceneList.h"
#include "level/ClassSliderCompleteLevel.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassSelectorScroll.h"
#include "objects/ClassAcorn.h"
#include "tools/prover/ProverWorld.h"

namespace wholegame {

namespace {

using Type = engine::ReplayEvent::Type;

// Waits, in frames, chosen as a player would pause: long enough for every slide-in to rest.
constexpr uint64_t kMenuPlayAfter = 90;  // the menu's buttons have come in
constexpr uint64_t kStoryTapAfter = 70;  // a tap that finishes the story's pictures
constexpr uint64_t kStillFrames = 12;    // a button that has not moved for this long is at rest
constexpr uint64_t kLevelGiveUp = 1500;  // frames after a level's last move without a verdict
constexpr uint64_t kSceneGiveUp = 1200;  // frames in a menu scene without getting on
constexpr uint64_t kEndOnSelector = 60;  // the run ends this long after the last selector opens
constexpr uint64_t kSelectorSettle = 60; // the selector has scrolled to the current level
constexpr uint64_t kRetryTapAfter = 90;  // a tap that led nowhere is made again
// World units between two successive looks, so a drift slower than this still counts as rest.
constexpr float kStillDistance = 0.002f;

// Where an object is, in the world units a replay holds; nothing when it is not there.
std::optional<engine::Vec2> placeOf(engine::World& world, const std::string& path) {
    engine::GameObject* o = world.find(path);
    // An inactive object is treated like a missing one, so callers simply keep waiting for it.
    if (!o || !o->activeInHierarchy())
        return std::nullopt;
    const engine::Vec3 p = o->transform().position();
    return engine::Vec2{p.x, p.y};
}

// The margin trims all four sides, in the units of the screen's width: with 8 on a width of 800, x
// must lie strictly between 8 and 792. Without a main camera nothing counts as on screen.
bool onScreen(engine::World& world, engine::Vec2 at, float margin) {
    const engine::Camera* camera = world.mainCamera();
    if (!camera)
        return false;
    const engine::Vec2 s = camera->worldToScreen(at);
    const float w = static_cast<float>(world.screen().width);
    const float h = static_cast<float>(world.screen().height);
    return s.x > margin && s.x < w - margin && s.y > margin && s.y < h - margin;
}

class Player {
public:
    Player(prover::ProverWorld& w, const RunOptions& o) : w_(w), options_(o) {}

    // Looking comes before feeding and feeding before stepping, so a tap planned in observe() goes
    // down in the same frame. The frames, legs and script are filled in on failure too, so ok has
    // to be checked first.
    RunResult run() {
        RunResult r;
        while (!finished_ && error_.empty()) {
            observe();
            if (!error_.empty() || finished_)
                break;
            feedDue();
            w_.step();
        }
        r.ok = error_.empty();
        r.error = error_;
        r.frames = w_.frame();
        r.legs = legs_;
        r.script = w_.script();
        r.coins = Prefs::getInt(ClassCoins::SAVE_COINS);
        r.acornsEaten = Prefs::getInt(ClassAcorn::COUNT_EATED_ACORNS);
        return r;
    }

private:
    struct Planned {
        uint64_t frame;
        Type type;
        engine::Vec2 at;
    };

    engine::World& world() { return w_.world(); }
    uint64_t now() const { return w_.frame(); }
    uint64_t inScene() const { return now() - sceneStart_; }

    void fail(const std::string& why) {
        error_ = "frame " + std::to_string(now()) + ", scene " + scene_ + ": " + why;
    }

    void plan(uint64_t frame, Type type, engine::Vec2 at) { planned_.push_back({frame, type, at}); }
    // A tap at frame 100 goes down at 100 and up at 102, and the scene handlers act again at 103,
    // once the release has been fed.
    void tap(engine::Vec2 at) {
        plan(now(), Type::Down, at);
        plan(now() + 2, Type::Up, at);
        busyUntil_ = now() + 3;
    }
    bool busy() const { return now() < busyUntil_; }

    void feedDue() {
        for (const Planned& p : planned_)
            if (p.frame == now())
                w_.pointer(p.type, p.at);
        // Input is sent only on its exact frame, in the order planned; whatever is due now or
        // earlier is then dropped.
        std::erase_if(planned_, [&](const Planned& p) { return p.frame <= now(); });
    }

    // Taps the object once it has stood still for a moment, on screen.
    bool tapWhenStill(const std::string& path) {
        // The callers test their own conditions before calling, so the count starts only once
        // those hold. The first look has no earlier place to compare with and leaves the count at
        // 0, so the tap comes on the 13th look at the earliest.
        const auto at = placeOf(world(), path);
        if (!at) {
            still_ = 0;
            return false;
        }
        if (lastPlace_ && std::hypot(at->x - lastPlace_->x, at->y - lastPlace_->y) < kStillDistance)
            ++still_;
        else
            still_ = 0;
        lastPlace_ = at;
        if (still_ < kStillFrames || !onScreen(world(), *at, 8.0f))
            return false;
        tap(*at);
        still_ = 0;
        // A second tap must watch the object afresh.
        lastPlace_.reset();
        return true;
    }

    void enter(const std::string& name) {
        scene_ = name;
        sceneStart_ = now();
        step_ = 0;
        still_ = 0;
        lastPlace_.reset();
        if (options_.verbose)
            std::cout << "frame " << now() << ": " << name << "\n";
        // The prefix is six characters long, and std::stoi throws unless a number follows it.
        if (name.rfind("Level_", 0) == 0)
            startLevel(std::stoi(name.substr(6)));
    }

    void startLevel(int level) {
        // Levels must come strictly in order: nextLevel_ moves on only when the complete dialog's
        // button is tapped.
        if (level != nextLevel_) {
            fail("expected level " + std::to_string(nextLevel_));
            return;
        }
        std::string error;
        const auto file =
            options_.dataDir / "replays" / ("Level_" + std::to_string(level) + ".json");
        auto replay = engine::Replay::load(file, error);
        if (!replay) {
            fail(error);
            return;
        }
        // The level's replay counts frames from the level's first frame, which is this one.
        for (const engine::ReplayEvent& e : replay->events())
            plan(now() + e.frame, e.type, e.position);
        // A level entered at frame 5000 whose replay ends at 800 has its last move at 5800, and is
        // given up after 7300 if there is no verdict.
        levelLastMove_ = now() + replay->lastFrame();
        // Added only once the replay has loaded. playLevel() relies on legs_.back(), and observe()
        // does not reach it after an error.
        legs_.push_back({level, now(), 0});
    }

    void observe() {
        const std::string& name = world().activeSceneName();
        // Checked before busy(), so a level's moves count from its very first frame even if a tap
        // is still in progress.
        if (name != scene_)
            enter(name);
        if (!error_.empty() || busy())
            return;
        if (scene_.rfind("Level_", 0) == 0)
            return playLevel();
        if (scene_ == "Menu")
            return playMenu();
        if (scene_ == "Story")
            return playStory();
        if (scene_ == "Selector")
            return playSelector();
        if (inScene() > kSceneGiveUp)
            fail("stuck");
    }

    void playMenu() {
        // With the button at rest, the wait of 90 frames and 12 still ones put the tap at scene
        // frame 102.
        if (step_ == 0 && inScene() >= kMenuPlayAfter && tapWhenStill("Canvas/butPlay"))
            step_ = 1;
        else if (inScene() > kSceneGiveUp)
            fail("Play did not lead on");
    }

    void playStory() {
        if (step_ == 0 && inScene() >= kStoryTapAfter) {
            tap({0, 0});
            step_ = 1;
        } else if (step_ == 1 && tapWhenStill("Canvas/butNext")) {
            step_ = 2;
        } else if (inScene() > kSceneGiveUp) {
            fail("the story's button did not lead on");
        }
    }

    void playLevel() {
        const prover::Outcome outcome = w_.outcome();
        if (outcome == prover::Outcome::Lost)
            return fail("lost: its replay does not win it when it is reached this way");
        if (outcome == prover::Outcome::None) {
            if (now() > levelLastMove_ + kLevelGiveUp)
                fail("its replay did not win it");
            return;
        }
        // Zero means not won yet, so only the first winning frame is kept; the dialog's time limit
        // runs from it.
        if (legs_.back().wonFrame == 0)
            legs_.back().wonFrame = now();
        const auto* complete = world().findObjectOfType<ClassSliderCompleteLevel>();
        if (step_ == 0 && complete && complete->isStopedInCenterWas &&
            tapWhenStill("sliderCompleteLevel/PanelMove/butNext")) {
            step_ = 1;
            // Counted at the tap, so the selector already looks for the following level, or ends
            // the run after the last one.
            ++nextLevel_;
        } else if (now() > legs_.back().wonFrame + kSceneGiveUp) {
            fail("the complete dialog's next button did not lead on");
        }
    }

    void playSelector() {
        if (nextLevel_ > options_.lastLevel) {
            if (inScene() >= kEndOnSelector)
                finished_ = true;
            return;
        }
        const std::string path = "Canvas/list/icon" + std::to_string(nextLevel_);
        const engine::GameObject* iconObject = world().find(path);
        const ClassIconLevel* icon =
            iconObject ? iconObject->getComponent<ClassIconLevel>() : nullptr;
        const ClassSelectorScroll* scroll = ClassSelectorScroll::SelectorScroll.get();
        // A selector without a scroll object counts as not moving.
        const bool ready =
            icon && icon->isOpen && (!scroll || !scroll->isMoveWas) && inScene() >= kSelectorSettle;
        // If the icon stays ready, a tap at scene frame 72 is given up at 163 and repeated at 175.
        // Retries do not extend the scene's limit of 1200 frames.
        if (step_ == 1 && now() > tappedAt_ + kRetryTapAfter)
            step_ = 0; // the tap was not taken (the icon was still opening): once more
        if (step_ == 0 && ready && tapWhenStill(path)) {
            step_ = 1;
            tappedAt_ = now();
            if (options_.verbose)
                std::cout << "frame " << now() << ": tapped icon" << nextLevel_ << "\n";
        } else if (inScene() > kSceneGiveUp)
            fail("the icon of level " + std::to_string(nextLevel_) + " could not be tapped");
    }

    prover::ProverWorld& w_;
    const RunOptions& options_;
    std::vector<Planned> planned_;
    std::vector<LevelLeg> legs_;
    std::string scene_;
    std::string error_;
    uint64_t sceneStart_ = 0;
    uint64_t busyUntil_ = 0;
    uint64_t levelLastMove_ = 0;
    uint64_t tappedAt_ = 0;
    // Progress within the current scene; 0 on entry, raised after a tap so that it is not repeated
    // every frame.
    int step_ = 0;
    int nextLevel_ = 1;
    bool finished_ = false;
    uint64_t still_ = 0;
    std::optional<engine::Vec2> lastPlace_;
};

} // namespace

int madeLevelsInARow(const std::filesystem::path& dataDir) {
    engine::SceneList list;
    list.setSceneFolder(dataDir / "scenes");
    if (!list.loadFile(dataDir / "build.json"))
        return 0;
    int n = 0;
    // Level n is taken from index n of the list, and the count is tested before nameAt() is
    // dereferenced. Counting stops at the first gap: scenes for 1, 2 and 4 give 2. Replays are not
    // looked at here.
    while (n + 1 < list.count() && n + 1 <= 79 && list.exists(*list.nameAt(n + 1)))
        ++n;
    return n;
}

RunResult playWholeGame(const RunOptions& options) {
    RunResult r;
    prover::ProverWorld world;
    if (!world.open(options.dataDir, 0, options.saveDir, r.error))
        return r;
    // The player only holds references, so the world and the options must outlive this call.
    return Player(world, options).run();
}

} // namespace wholegame
