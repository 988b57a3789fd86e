/*
 * Sets the game up from its options, drives it frame by frame and turns the ending into an exit
 * code. init has to succeed first: it finds the data, opens the save store, builds the world and
 * its platform, and loads the start scene. run then calls frame until a limit, a closed window or
 * a decided outcome stops it, and writes the pictures, recording and summary asked for. With
 * --edit, init loads no scene and run passes the same world, platform and store to the level
 * editor.
 */
#include "app/Game.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <thread>
#include <unistd.h>

#include "app/EditorProver.h"
#include "app/GameTypes.h"
#include "app/KeyboardControl.h"
#include "app/ScreenFit.h"
#include "app/WindowMemory.h"
#include "core/GameWorld.h"
#include "core/Prefs.h"
#include "editor/EditorWindow.h"
#include "engine/Log.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/StartupStamps.h"
#include "engine/store/DataDir.h"
#include "engine/store/PreferenceStore.h"
#include "engine/text/Translations.h"
#include "level/ClassLevelController.h"
#include "level/FonSeason.h"
#include "menus/ClassSliderSettings.h"

namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;
// Headless frames after the last replay event when an outcome is expected: the win comes
// 3.5 s after the last acorn.
constexpr int64_t kExpectTailFrames = 600;
constexpr int kFirstLevel = 1;
} // namespace

Game::Game(GameOptions options) : options_(std::move(options)) {}

// The global pointers set in init are cleared first, so nothing destroyed below can be reached
// through them.
Game::~Game() {
    setGameWorld(nullptr);
    Prefs::setStore(nullptr);
    world_.reset(); // objects go before the platform and the store they may use
    platform_.reset();
}

// Lets a headless run render when a picture is asked for; without one it skips the drawing.
bool Game::wantsPictures() const {
    return !options_.screenshot.empty() || !options_.screenshotDir.empty();
}

// Each step builds on the ones before it. On false, error holds the reason and the game must not
// be run.
bool Game::init(std::string& error) {
    // An unset variable is passed on as absent and not as an empty path.
    const char* env = std::getenv("TRUFFLO_DATA");
    engine::DataSearchResult found =
        engine::findData({options_.gameData, env ? std::optional<std::string>(env) : std::nullopt,
                          engine::runningExecutable()});
    if (!found.location) {
        error = found.error;
        return false;
    }
    data_ = *found.location;

    std::filesystem::path dataDir =
        options_.dataDir.empty() ? engine::defaultDataDir() : options_.dataDir;
    std::error_code ec;
    // A folder that already exists is no error here. It has to be there before the log file is
    // opened in it.
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot create the data folder " + dataDir.string() + ": " + ec.message();
        return false;
    }
    engine::log::setFile(dataDir / "trufflo.log");
    engine::log::info("game data: " + data_.root.string() + " (" + data_.rule + ")");
    for (const std::string& place : found.tried)
        engine::log::info("game data not at " + place);
    // Tried before the game starts, so an unusable folder ends the run at once and not after it
    // has been played.
    if (!options_.screenshotDir.empty()) {
        std::filesystem::create_directories(options_.screenshotDir, ec);
        if (ec || !std::filesystem::is_directory(options_.screenshotDir)) {
            error = "cannot use the screenshot folder " + options_.screenshotDir.string() + ": " +
                    (ec ? ec.message() : "not a folder");
            return false;
        }
    }

    if (!options_.replay.empty()) {
        replay_ = engine::Replay::load(options_.replay, error);
        if (!replay_)
            return false;
    }

    store_ = engine::PreferenceStore::open(dataDir / engine::kSaveFileName);
    // A read-only save is no reason to stop: the player is told and the game goes on.
    if (store_->readOnly())
        std::fprintf(stderr,
                     "trufflo: the save file in %s is read-only: progress is read, but "
                     "nothing new will be kept\n",
                     dataDir.c_str());
    registerGameTypes(registry_);
    world_ = std::make_unique<engine::World>(registry_, options_.seed);
    world_->setPreferences(store_.get());
    // Game code reaches the world and the store through these two globals, so they are set before
    // any scene loads; the destructor takes them back.
    setGameWorld(world_.get());
    Prefs::setStore(store_.get());
    world_->screen() = {options_.width, options_.height};
    for (const std::filesystem::path& root : data_.resourceRoots())
        world_->resources().addRoot(root);
    // Scene names are looked up by build index in this list, so the start scene cannot be chosen
    // without it.
    if (!world_->scenes().loadFile(data_.root / "build.json")) {
        error = "the build list " + (data_.root / "build.json").string() + " cannot be read";
        return false;
    }

    GameSetup setup;
    setup.headless = options_.headless;
    // --headless alone draws nothing; --headless with --screenshot has no window but still draws.
    setup.pictures = !options_.headless || wantsPictures();
    setup.width = options_.width;
    setup.height = options_.height;
    setup.fullscreen = options_.fullscreen;
    if (!options_.headless) { // the window comes back where the player left it
        engine::WindowPlace place = window_memory::recall(
            *store_, {engine::WindowPlace::kCentered, engine::WindowPlace::kCentered,
                      options_.width, options_.height, options_.fullscreen});
        // A typed size also drops the remembered position, because the old corner belonged to a
        // window of another size.
        if (!options_.sizeGiven) {
            setup.width = place.width;
            setup.height = place.height;
            setup.x = place.x;
            setup.y = place.y;
        }
        // Either source is enough: a window left in full screen comes back so even when a size was
        // typed.
        setup.fullscreen = options_.fullscreen || place.fullscreen;
    }
    world_->addSystem<ScreenFit>(); // before the UI lays out the canvases on the camera
    // Without a platform of its own the run gets a NullPlatform, so the frame loop can call
    // platform_ without testing it.
    platform_ = installGameSystems(*world_, setup);
    if (!platform_)
        platform_ = std::make_unique<engine::NullPlatform>();
    world_->renderEnabled = setup.pictures;
    installKeyboard(*world_);
    // Needs the data folder and the open store, and comes before the first scene so that its texts
    // have a language.
    chooseLanguage();

    if (options_.edit > 0)
        return true; // the editor opens its level itself

    // A scene name wins, then --level, then --index, then build index 0. --level 5 and --index 5
    // therefore open the same scene, but a level without a file gets a message of its own below.
    std::string start = options_.scene;
    if (start.empty()) {
        int index = options_.level >= 0 ? options_.level : options_.index >= 0 ? options_.index : 0;
        // Until the start-up scene exists, a plain start opens the first level.
        if (options_.level < 0 && options_.index < 0) {
            // Applies to a plain start alone: a typed --index 0 still means scene 0 and fails
            // below if its file is not there.
            const std::string* startup = world_->scenes().nameAt(0);
            if (!startup || !world_->scenes().exists(*startup))
                index = kFirstLevel;
        }
        // A null name means the index lies outside the build list, so the message gives the valid
        // range.
        const std::string* name = world_->scenes().nameAt(index);
        if (!name) {
            error = "build index " + std::to_string(index) + " is not in the build list (0.." +
                    std::to_string(world_->scenes().count() - 1) + ")";
            return false;
        }
        start = *name;
    }
    if (!world_->scenes().exists(start) && options_.level >= 0) {
        error = "level " + std::to_string(options_.level) + " is not made yet (no " +
                world_->scenes().fileFor(start).string() + ")";
        return false;
    }
    if (!world_->scenes().exists(start)) {
        error = "no scene '" + start + "' (looked for " + world_->scenes().fileFor(start).string() +
                ")";
        return false;
    }
    engine::startupStamp("scene");
    if (!world_->loadSceneNow(start)) {
        error = "scene '" + start + "' could not be loaded";
        return false;
    }
    return true;
}

// Takes the first that is not empty: the option, the saved setting, the system's language. A
// language from the option is used for this run and is not saved here.
void Game::chooseLanguage() {
    engine::Translations& translations = engine::translationsOf(*world_);
    translations.setLocaleRoots(data_.localeRoots());
    std::string language = options_.language;
    if (language.empty())
        language = store_->getString(ClassSliderSettings::LANGUAGE);
    if (language.empty())
        language = engine::Translations::systemLanguage(
            [](const char* name) -> const char* { return std::getenv(name); });
    translations.setLanguage(language);
}

// Runs one frame, and false means that the window was closed. The order matters: input is reset,
// real events come in, the replay adds its own, the recorder captures what is then there, and the
// world steps on that input.
bool Game::frame(float dt) {
    engine::World& w = *world_;
    // Read once at the start, so the replay, the recording, the outcome and the picture's name
    // agree on the frame number.
    uint64_t index = w.time().frameCount;
    w.input().beginFrame();
    if (!platform_->pumpEvents(w))
        return false; // the window was closed
    if (replay_)
        replay_->apply(w, index);
    if (!options_.record.empty())
        recorder_.capture(w, index);
    w.frame(dt);
    platform_->present(w);
    afterFrame(index);
    // Frame 0 counts as well: with K = 5 the pictures are frames 0, 5, 10 and so on. Zero padding,
    // as in frame_000005.png, keeps the files in order when sorted by name.
    if (options_.screenshotEvery > 0 &&
        index % static_cast<uint64_t>(options_.screenshotEvery) == 0) {
        std::ostringstream name;
        name << "frame_" << std::setw(6) << std::setfill('0') << index << ".png";
        // The folder may have gone since the start: the picture is lost, the run goes on.
        std::error_code ec;
        std::filesystem::create_directories(options_.screenshotDir, ec);
        if (ec || !platform_->saveScreenshot(w, options_.screenshotDir / name.str()))
            engine::log::error("cannot write the picture " +
                               (options_.screenshotDir / name.str()).string() +
                               (ec ? ": " + ec.message() : ""));
    }
    return true;
}

// Watches the outcome on each frame and, where no Selector scene exists, moves on from a passed
// level by itself.
void Game::afterFrame(uint64_t index) {
    outcome_.observe(index);
    ClassLevelController* c = ClassLevelController::LevelController.get();
    // isLevelPassed can stay true for many frames, so advancedFrom_ makes sure that one controller
    // is advanced once. With --expect the level stays, as its outcome is what the run is asked
    // about.
    if (!c || !c->isLevelPassed || advancedFrom_ == c || !options_.expect.empty())
        return;
    if (world_->scenes().exists("Selector"))
        return; // the level-complete dialog leads on
    advancedFrom_ = c;
    c->NEXT_LEVEL_FROM_PAUSE();
}

// An undecided level satisfies no-win but neither win nor lose. The parser allows just these three
// words, so the last line needs no test.
bool Game::expectationHolds() const {
    if (options_.expect == "win")
        return outcome_.kind() == LevelOutcome::Kind::Won;
    if (options_.expect == "lose")
        return outcome_.kind() == LevelOutcome::Kind::Lost;
    return outcome_.kind() != LevelOutcome::Kind::Won; // "no-win"
}

// Gives 0 when all went well, 1 when a picture or recording could not be written and 3 when the
// expected outcome did not come; the editor's code is passed through.
int Game::run() {
    if (options_.edit > 0)
        return runEditor();
    engine::World& w = *world_;
    int64_t frames = options_.frames;
    // A headless run has no window to close, so it needs an end. A replay whose last frame is 300
    // runs 420 frames, or 900 with --expect; without a replay 600 frames make 10 s of game time.
    if (frames < 0 && options_.headless)
        frames = replay_ ? static_cast<int64_t>(replay_->lastFrame()) +
                               (options_.expect.empty() ? 120 : kExpectTailFrames)
                         : 600;
    const bool stopWhenDecided = !options_.expect.empty();

    // One loop for both modes: headless frames are a fixed 1/60 s, window frames the time
    // since the last one; a window run without --frames goes on until the window closes. A
    // replay counts frames, so a window playing one keeps the fixed frame too, paced to the
    // clock, and plays exactly as headless does.
    const bool fixedFrames = options_.headless || replay_;
    double last = platform_->now();
    // A negative count has no limit, and --frames 0 runs no frame at all but still writes the
    // summary.
    for (int64_t i = 0; frames < 0 || i < frames; ++i) {
        float dt = kHeadlessFrame;
        if (!fixedFrames) {
            const double now = platform_->now();
            dt = static_cast<float>(now - last);
            last = now;
        } else if (!options_.headless) {
            // last is the time at which this frame is due, moved on by 1/60 s and not set from the
            // clock, so small delays even out. A frame that took 10 ms sleeps about 6.7 ms; being
            // 100 ms late skips the sleep until the lag is gone, and 300 ms late starts the
            // schedule anew.
            last += kHeadlessFrame;
            const double ahead = last - platform_->now();
            if (ahead > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
            else if (ahead < -0.25)
                last = platform_->now(); // far behind (a stall): do not race to catch up
        }
        if (!frame(dt))
            break;
        if (stopWhenDecided && outcome_.decided())
            break;
    }

    // A platform without a window gives no place, so a headless run leaves the remembered one as
    // it is.
    if (auto place = platform_->windowPlace())
        window_memory::remember(*store_, *place);
    int code = 0;
    // A failed picture does not stop the recording or the summary; it just sets the code.
    if (!options_.screenshot.empty() && !platform_->saveScreenshot(w, options_.screenshot))
        code = 1;
    if (!options_.record.empty() && !recorder_.replay().save(options_.record)) {
        engine::log::error("cannot write the recording " + options_.record.string());
        code = 1;
    }
    // snprintf cuts a long scene name to fit the buffer.
    char summary[256];
    std::snprintf(summary, sizeof summary,
                  "trufflo: %llu frames, %.2f s game time, scene '%s' (index %d), %zu objects",
                  static_cast<unsigned long long>(w.time().frameCount), w.time().time,
                  w.activeSceneName().c_str(), w.activeSceneIndex(), w.objects().size());
    std::printf("%s\n", summary);
    engine::log::info(summary);
    if (!options_.expect.empty() || options_.level >= 0) {
        const std::string line = "trufflo: " + outcome_.summary(ClassLevelController::NumLevel);
        std::printf("%s\n", line.c_str());
        engine::log::info(line);
    }
    // A file that could not be written keeps its code 1 even when the outcome is wrong as well.
    if (!options_.expect.empty() && code == 0 && !expectationHolds())
        code = 3;
    return code;
}

int Game::runEditor() {
    // The cast gives null for a NullPlatform, so a start without a window ends here with the usage
    // code.
    auto* sdl = dynamic_cast<engine::SdlPlatform*>(platform_.get());
    if (!sdl || !sdl->window()) {
        std::fprintf(stderr, "trufflo: the editor needs a window\n");
        return 2;
    }
    const std::string name = "Level_" + std::to_string(options_.edit);
    editor::EditorOptions o;
    o.level = options_.edit;
    o.file = options_.editFile.empty() ? world_->scenes().fileFor(name) : options_.editFile;
    // A file in a folder named scenes keeps its replay in the replays folder beside it:
    // data/scenes/Level_30.json goes with data/replays/Level_30.json. Elsewhere the replay lies
    // next to the file, so work/my.json goes with work/my.replay.json.
    o.replayFile = o.file.parent_path().filename() == "scenes"
                       ? o.file.parent_path().parent_path() / "replays" / (name + ".json")
                       : o.file.parent_path() / (o.file.stem().string() + ".replay.json");
    o.resources = data_.root / "resources";
    o.basePrefab =
        std::string("Prefabs/Level/") + FonSeason::nameOf(FonSeason::forLevel(options_.edit).kind);
    o.script = options_.editScript;
    o.playDir = std::filesystem::temp_directory_path() /
                ("trufflo-editor-play-" + std::to_string(::getpid()));
    // The bounds of trufflo_prover --check (the level's own, else the defaults), with three
    // simulations at once: the editor shares the machine.
    EditorProver prover(data_.root, 3);
    // Declared after the prover it uses, so it is destroyed first; the prover's destructor then
    // cancels a proof still running.
    editor::EditorWindow window(*world_, *platform_, sdl->device(), sdl->window(), prover, o);
    std::string error;
    if (!window.open(error)) {
        std::fprintf(stderr, "trufflo: %s\n", error.c_str());
        return 2;
    }
    const int code = window.run();
    // The play folder is scratch space of this process; failing to remove it does not change the
    // exit code.
    std::error_code ec;
    std::filesystem::remove_all(o.playDir, ec);
    if (auto place = platform_->windowPlace())
        window_memory::remember(*store_, *place);
    return code;
}
