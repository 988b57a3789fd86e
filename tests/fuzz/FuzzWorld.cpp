/*
 * Builds and tears down the world that a fuzz input runs in, and hands raw bytes to loaders as a
 * file or as text. Constructing a GameWorld quiets the log, resets the global state an earlier
 * input may have left, then creates the store, the world and the platform in that order. Callers
 * load something into world() and step it with frames(). The destructor unhooks the globals again,
 * so one process can run many inputs in turn.
 */
#include "FuzzWorld.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "app/GameTypes.h"
#include "core/GameWorld.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "objects/ClassAcorn.h"

namespace fuzz {

void quiet() {
    static bool done = false;
    if (!done) {
        // No audio device, not even SDL's dummy one: opening and closing it for every input
        // costs tens of milliseconds. The game then plays on its silent backend, as it does
        // wherever audio cannot open.
        setenv("SDL_AUDIODRIVER", "trufflo-fuzz-none", 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // One above Error, so that messages of the Error level fall below the threshold too.
        engine::log::setLevel(
            static_cast<engine::log::Level>(static_cast<int>(engine::log::Level::Error) + 1));
        done = true;
    }
}

const std::filesystem::path& scratch() {
    static const std::filesystem::path dir = [] {
        // The process id in the name keeps fuzzers running side by side out of each other's files.
        auto d =
            std::filesystem::temp_directory_path() / ("trufflo-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

std::filesystem::path writeFile(const std::filesystem::path& relative, const uint8_t* data,
                                size_t size) {
    std::filesystem::path file = scratch() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // `out` is closed as the function returns, so the caller can read the whole file at once.
    return file;
}

std::string_view text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

namespace {
const engine::Registry& registry() {
    // Filled once and never deleted: each world borrows the same type table, so it has to outlive
    // them all.
    static engine::Registry* r = [] {
        auto* made = new engine::Registry;
        registerGameTypes(*made);
        return made;
    }();
    return *r;
}
} // namespace

GameWorld::GameWorld(const std::filesystem::path& extraRoot) {
    quiet();
    NotificationCenter::getI().clearCallbacks();
    ClassAcorn::CountAcornsOnLevel = 0;
    store_ = engine::PreferenceStore::open(":memory:");
    Prefs::setStore(store_.get());
    world_ = std::make_unique<engine::World>(registry());
    world_->setPreferences(store_.get());
    setGameWorld(world_.get());
    world_->screen() = {1280, 720};
    if (!extraRoot.empty())
        world_->resources().addRoot(extraRoot);
    world_->resources().addRoot(std::filesystem::path(TRUFFLO_DATA_DIR) / "resources");
    world_->resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    world_->scenes().loadFile(std::filesystem::path(TRUFFLO_DATA_DIR) / "build.json");
    GameSetup setup;
    setup.headless = true;
    setup.pictures = false;
    platform_ = installGameSystems(*world_, setup);
    world_->renderEnabled = false;
}

GameWorld::~GameWorld() {
    setGameWorld(nullptr);
    // The explicit resets matter: left alone, members die in reverse order of declaration,
    // platform_ first. Here the world goes before its platform, and before the store it points to.
    world_.reset();
    platform_.reset();
    Prefs::setStore(nullptr);
    store_.reset();
    NotificationCenter::getI().clearCallbacks();
}

void GameWorld::frames(int count) {
    for (int i = 0; i < count; ++i) {
        world_->input().beginFrame();
        world_->frame(1.0f / 60.0f);
    }
}

} // namespace fuzz
