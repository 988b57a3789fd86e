/*
 * Sets up a complete game world in this process and plays it frame by frame from scripted pointer
 * events. Both ways of opening a level share setUp, which builds the store, the world and its
 * systems before a scene is loaded; until it has run there is no world to step. The caller then
 * adds events with pointer(), advances with step() and reads the result from the level's static
 * state. The game world and preference hooks are process-wide, so a second world set up here would
 * take them over from the first.
 */
#include "tools/prover/ProverWorld.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/GameTypes.h"
#include "core/GameWorld.h"
#include "core/Prefs.h"
#include "engine/anim/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SortKey.h"
#include "engine/scene/SceneFile.h"
#include "engine/store/PreferenceStore.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "level/ClassLevelController.h"
#include "objects/ClassAcorn.h"

namespace prover {

namespace {
constexpr float kFrame = 1.0f / 60.0f; // the headless runner's frame
constexpr uint64_t kSeed = 1;          // the runner's default seed

// Works in double so that scaling by 1000 adds no float error of its own: 1.23456 becomes 1234.56,
// then 1235, then 1.235. The run thus plays the same three decimals that saveScript prints.
float round3(float v) {
    return static_cast<float>(std::round(static_cast<double>(v) * 1000.0) / 1000.0);
}
} // namespace

const char* outcomeName(Outcome o) {
    switch (o) {
    case Outcome::Won:
        return "won";
    case Outcome::Lost:
        return "lost";
    case Outcome::None:
        break;
    }
    return "none";
}

ProverWorld::ProverWorld() = default;

// The hooks are cleared first, so they do not point at a world that is being destroyed. The store
// goes last because the world was given a plain pointer to it.
ProverWorld::~ProverWorld() {
    setGameWorld(nullptr);
    Prefs::setStore(nullptr);
    world_.reset();
    store_.reset();
}

bool ProverWorld::setUp(const std::filesystem::path& dataDir, const std::filesystem::path& saveDir,
                        std::string& error) {
    // A world torn down without its hooks (a finished run in this process) leaves behind the
    // level statics its scene's teardown resets; reset them as that teardown does.
    ClassLevelController::clearLevelLeftovers();

    std::filesystem::create_directories(saveDir);
    store_ = engine::PreferenceStore::open(saveDir / "save.db");
    registerGameTypes(registry_);
    world_ = std::make_unique<engine::World>(registry_, kSeed);
    world_->setPreferences(store_.get());
    world_->renderEnabled = false;
    world_->screen() = {1280, 720};
    setGameWorld(world_.get());
    Prefs::setStore(store_.get());
    world_->resources().addRoot(dataDir / "resources");
    world_->resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    if (!world_->scenes().loadFile(dataDir / "build.json")) {
        error = "cannot read " + (dataDir / "build.json").string();
        return false;
    }
    // The game's systems as the headless runner installs them, without a sound device: the
    // audio clocks run the same with or without one.
    engine::PhysicsSystem& physics = engine::installPhysics(*world_);
    // Objects are ranked for picking by their render sort key, so a press orders overlapping
    // objects as drawing does.
    physics.pickOrder = [](const engine::GameObject& o) { return engine::renderSortKey(o); };
    engine::installRenderBasics(*world_);
    engine::installUiSystem(*world_);
    engine::installTweens(*world_);
    engine::installAnimation(*world_);
    engine::installAudio(*world_, /*tryDevice=*/false);
    return true;
}

bool ProverWorld::openScene(const std::filesystem::path& dataDir,
                            const std::filesystem::path& sceneFile,
                            const std::filesystem::path& saveDir, std::string& error) {
    if (!setUp(dataDir, saveDir, error))
        return false;
    const engine::SceneLoadResult r = engine::SceneFile::loadScene(*world_, sceneFile);
    if (!r.ok()) {
        error = r.errors.empty() ? sceneFile.string() + " cannot be read" : r.errors.front();
        return false;
    }
    return true;
}

bool ProverWorld::open(const std::filesystem::path& dataDir, int level,
                       const std::filesystem::path& saveDir, std::string& error) {
    if (!setUp(dataDir, saveDir, error))
        return false;

    // The three tests tell apart a level missing from the build list, one whose scene file is
    // missing and one whose scene does not load, so that the message points at the cause.
    const std::string* name = world_->scenes().nameAt(level);
    if (!name) {
        error = "level " + std::to_string(level) + " is not in the build list";
        return false;
    }
    if (!world_->scenes().exists(*name)) {
        error = "level " + std::to_string(level) + ": no scene file " +
                world_->scenes().fileFor(*name).string();
        return false;
    }
    if (!world_->loadSceneNow(*name)) {
        error = "scene '" + *name + "' could not be loaded";
        return false;
    }
    return true;
}

void ProverWorld::useSaveFile(const std::filesystem::path& file) {
    // The parent's store object is left alone (it belongs to the parent process's file).
    (void)store_.release();
    store_ = engine::PreferenceStore::open(file);
    // The world and Prefs were each handed the old store, so both must be moved to the new one;
    // otherwise one would stay with the parent's.
    world_->setPreferences(store_.get());
    Prefs::setStore(store_.get());
}

uint64_t ProverWorld::frame() const {
    return world_->time().frameCount;
}

void ProverWorld::pointer(engine::ReplayEvent::Type type, engine::Vec2 at) {
    // Stamped with the current frame count, the same counter step() reads before it runs the
    // frame, so an event added between two steps is applied in the next one.
    script_.add({frame(), type, {round3(at.x), round3(at.y)}});
}

void ProverWorld::step() {
    engine::World& w = *world_;
    const uint64_t index = w.time().frameCount;
    // The order matters: the input's new frame is opened before the events go in, and the world
    // runs last so that it sees them.
    w.input().beginFrame();
    script_.apply(w, index);
    w.frame(kFrame);
}

Outcome ProverWorld::outcome() const {
    const ClassLevelController* c = ClassLevelController::LevelController.get();
    if (!c)
        return Outcome::None;
    // Passed is asked first, so a level with both flags set counts as won.
    if (c->isLevelPassed)
        return Outcome::Won;
    if (c->isLevelLose)
        return Outcome::Lost;
    return Outcome::None;
}

int ProverWorld::acornsLeft() const {
    return ClassAcorn::CountAcornsOnLevel;
}

bool saveScript(const engine::Replay& script, const std::filesystem::path& file) {
    std::ofstream out(file);
    if (!out)
        return false;
    out << "{\"version\": 1, \"events\": [\n";
    const auto& events = script.events();
    for (size_t i = 0; i < events.size(); ++i) {
        const auto& e = events[i];
        const char* type = e.type == engine::ReplayEvent::Type::Down ? "down"
                           : e.type == engine::ReplayEvent::Type::Up ? "up"
                                                                     : "move";
        char line[160];
        // JSON allows no comma after the last element, so the last event gets none; a script
        // without events gives an empty array.
        std::snprintf(line, sizeof line,
                      " {\"frame\": %llu, \"type\": \"%s\", \"x\": %.3f, \"y\": %.3f}%s\n",
                      static_cast<unsigned long long>(e.frame), type, e.position.x, e.position.y,
                      i + 1 < events.size() ? "," : "");
        out << line;
    }
    out << "]}\n";
    return static_cast<bool>(out);
}

} // namespace prover
