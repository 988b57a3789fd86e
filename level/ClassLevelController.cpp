/*
 * Runs one attempt at a level, from scene start to the win or loss and on to the next scene. Start
 * publishes this object through static references, takes the level number from the scene index and
 * subscribes to the notifications that destroy later removes. Eaten acorns lead through a delayed
 * call to levelPassed and the complete dialog, while a death or a lost acorn leads through
 * levelLose and a physics-step countdown to RESET. The isLevelLose flag arbitrates between the two
 * paths. Much of the state is static and outlives the scene, so each exit resets it before loading
 * another.
 */
#include "level/ClassLevelController.h"

#include "core/ClassFlags.h"
#include "core/ClassMath.h"
#include "core/ClassMusic.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "core/Prefs.h"
#include "core/bodies/ClassDynamicObjects.h"
#include "engine/Log.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "level/ClassLevelMenu.h"
#include "level/ClassPelena.h"
#include "level/ClassScores.h"
#include "level/ClassSliderCompleteLevel.h"
#include "level/HintCharge.h"
#include "level/LevelRequirements.h"
#include "level/LevelUndo.h"
#include "level/TestMesh.h"
#include "menus/AutoFade.h"
#include "menus/ClassButMusic.h"
#include "menus/ClassButSound.h"
#include "menus/ClassIconLevel.h"
#include "menus/ClassPreloader.h"
#include "menus/OpenShopWardrobe.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassEggShapka.h"
#include "objects/ClassPiggy.h"
#include "ropes/ClassRope.h"
#include "services/ClassAdMobeInterlevelAds.h"
#include "services/ClassLinks.h"
#include "services/ClassPlayFreeInLevel.h"
#include "services/ClassVexoAds.h"

namespace {

constexpr float kWinDelay = 3.5f;       // scaled seconds from the last acorn to the pass
constexpr int kSleepAfterSteps = 30;    // physics steps before the bodies may sleep
constexpr int kLoseResetSteps = 230;    // physics steps from a loss to the restart
constexpr int kDiedSoundStep = 70;      // fail sound moment after a death ...
constexpr int kAcornLostSoundStep = 1;  // ... and after a lost acorn
constexpr float kAutoPromoDelay = 2.0f; // scaled seconds after the start
constexpr float kFadeTime = 0.5f;
const engine::Color kFadeColor = engine::Color::black();

// Builds the same object and method pair for addCallback in start and removeCallback in destroy,
// so the removal names exactly what was registered.
NotificationCenter::callback piggyDiedCallback(ClassLevelController* c) {
    return {c, &ClassLevelController::piggyDied};
}
NotificationCenter::callback wakeUpCallback(ClassLevelController* c) {
    return {c, &ClassLevelController::wakeUpObjects};
}

std::string levelKey(const std::string& prefix, int level) {
    return Prefs::levelKey(prefix, level);
}

} // namespace

engine::Ref<ClassLevelController> ClassLevelController::LevelController;
// Physics steps counted since the loss or since the last resetTimeWaitLose; waitLevelLose reads it
// afresh on every step.
int ClassLevelController::TimeWaitLose = 0;

void ClassLevelController::awake() {
    ClassBaseGameObject::awake();
    // Before any object of the scene starts: the kids edition plays the easy levels.
    if (ClassFlags::IsKids)
        ClassFlags::IsEasyLevels = true;
    LevelUndo::of(world()); // records this attempt from its first frame
}

void ClassLevelController::start() {
    ClassBaseGameObject::start();

    ClassButMusic::TestMode();
    ClassButSound::TestMode();

    ClassAdMobeInterlevelAds& ads = ClassAdMobeInterlevelAds::Instance();
    if (!ads.isFirstLoadWas)
        ads.init();
    ads.isWasAdsAfterLevel = false;
    ClassVexoAds::IsWasVexoAd = false;

    IsGamePlayPause = false;
    // Screen orientation: the game window is landscape already; nothing to set here.

    outScreenX = worldScreenSize.x * k_MaxMinX;
    // Both limits are computed once, here, and handed out by outScreenLimits. A world width of 10
    // with k_MaxMinX at 2 gives a limitX of 20.
    outScreenY = worldScreenSize.y * k_MaxMinY;

    LevelController = this;
    RunningLevel = this;
    isLevelPassed = false;
    TimeWaitLose = 0;

    // The scene index doubles as the level number, which is why the exits can load a level with
    // LoadLevelByInd(NumLevel). Indexes outside 1 to CountLevels are not checked against the level
    // requirements.
    NumLevel = world().activeSceneIndex();
    if (NumLevel >= 1 && NumLevel <= ClassFlags::CountLevels)
        for (const std::string& fault : levelRequirementFaults(world()))
            engine::log::error(world().activeSceneName() + ": " + fault);

    if (engine::Camera* camera = world().mainCamera())
        camera->orthographicSize = ClassMath::GetSizeForCamera() * kDopScreen;

    ClassLevelMenu::ShowNumLevel(NumLevel);
    Prefs::setInt(ClassIconLevel::NumCurrentLevel, NumLevel);

    NotificationCenter::getI().addCallback(ClassPiggy::PIGGY_DIED, piggyDiedCallback(this));
    NotificationCenter::getI().addCallback(ClassRope::ROPE_STARTED, wakeUpCallback(this));

    if (engine::SpriteRenderer* r = render.get())
        r->enabled = false;

    startRoutine(setAllDynamicSleep());

    logPromoCounters();
    if (wantsAutoPromo())
        invoke("waitShowAutoPromo", kAutoPromoDelay);
}

void ClassLevelController::logPromoCounters() {
    engine::log::info("");
    engine::log::info("countGameLoaded = " + std::to_string(ClassPreloader::GetCountGameLoaded()) +
                      "  isWasGoToStore=" + (ClassLinks::GetIsWasClickToGLT2() ? "True" : "False") +
                      "  countGameLoadedAfterClickToGLT2=" +
                      std::to_string(ClassPreloader::GetCountGameLoadedAfterClickToGLT2()) +
                      "  countInetrlevelHappened=" +
                      std::to_string(ClassSliderCompleteLevel::CountInterlevelHeppened) +
                      " IsAutoPromoWasInThisSession=" +
                      (ClassPlayFreeInLevel::IsAutoPromoWasInThisSession ? "True" : "False"));
    engine::log::info("");
}

// Asks for more than one game load, no promo yet this session and exactly one interlevel. A player
// who has already clicked through must also be on exactly the third load since that click: a count
// of 2 or 4 gives false.
bool ClassLevelController::wantsAutoPromo() const {
    return ClassPreloader::GetCountGameLoaded() > 1 &&
           !ClassPlayFreeInLevel::IsAutoPromoWasInThisSession &&
           ClassSliderCompleteLevel::CountInterlevelHeppened == 1 &&
           (!ClassLinks::GetIsWasClickToGLT2() ||
            ClassPreloader::GetCountGameLoadedAfterClickToGLT2() == 3);
}

void ClassLevelController::waitShowAutoPromo() {
    if (ClassPlayFreeInLevel* promo = ClassPlayFreeInLevel::PlayFreeInLevel.get()) {
        promo->gameObject().setActive(true);
        promo->startAnimFree(true);
    }
}

// Waits one physics step before resetting the statics and preparing the veil, then 29 more, so
// bodies are put to sleep on step 30. With isAllToAleep off the bodies are left as they are.
engine::Routine ClassLevelController::setAllDynamicSleep() {
    co_await engine::nextFixedStep();
    resetLevelStatics();
    ClassPelena::Init();
    for (int step = 1; step < kSleepAfterSteps; ++step)
        co_await engine::nextFixedStep();
    if (isAllToAleep)
        ClassDynamicObjects::SetAllToSleep();
}

void ClassLevelController::wakeUpObjects(engine::Object*) {
    ClassDynamicObjects::SetAllWakeUp();
}

void ClassLevelController::update() {
    ClassBaseGameObject::update();
    if (IsGamePlayPause)
        return;
    // Turns the held state into one notification per press and one per release by comparing it
    // with isMouseDown. The pause check above leaves isMouseDown untouched, so a button let go
    // during a pause is reported by the first update after it.
    bool held = world().input().pointer().held;
    if (held && !isMouseDown) {
        isMouseDown = true;
        NotificationCenter::getI().postNotification(EVENT_MOUSE_DOWN, this);
    } else if (!held && isMouseDown) {
        isMouseDown = false;
        NotificationCenter::getI().postNotification(EVENT_MOUSE_UP, this);
    }
}

void ClassLevelController::acornEated() {
    if (isLevelLose)
        return;
    // The post-decrement yields the count before this acorn: with three acorns the calls see 3, 2
    // and 1, and only the last one wins. A further call would see 0 and could not start a second
    // win.
    int before = ClassAcorn::CountAcornsOnLevel--;
    if (before == 1)
        levelWinFromGame();
}

void ClassLevelController::levelWinFromGame() {
    engine::log::info("ClassLevelController levelWinFromGame");
    ClassPiggy::StartAllRadost();
    // The level is not passed yet during this delay, so a loss can still come first;
    // waitWinFromGame checks for that when it fires.
    invoke("waitWinFromGame", kWinDelay);
}

void ClassLevelController::waitWinFromGame() {
    if (isLevelLose)
        return;
    levelPassed(1);
    ShowSliderCompleteLevel();
}

void ClassLevelController::levelWinFromSkip() {
    // Must run before the dialog call: levelPassed clears isLevelLose, and ShowSliderCompleteLevel
    // does nothing while that flag is set.
    levelPassed(0);
    ShowSliderCompleteLevel();
}

// Records the pass in Prefs and pauses play. The argument is 1 for a pass by playing and 0 for a
// skip, and it is stored as given.
void ClassLevelController::levelPassed(int isNoSkip) {
    const int n = NumLevel;
    engine::log::info("ClassLevelController levelPassed isNoSkip=" + std::to_string(isNoSkip));
    isLevelPassed = true;
    isLevelLose = false;
    IsGamePlayPause = true;

    Prefs::setInt(levelKey(ClassIconLevel::PassedLevel, n), 1);
    HintCharge::NoteWin(n);
    // A stored 1 is kept, so skipping a level that was once passed by playing does not lower its
    // mark.
    if (Prefs::getInt(levelKey(ClassIconLevel::NoSkipLevel, n)) != 1)
        Prefs::setInt(levelKey(ClassIconLevel::NoSkipLevel, n), isNoSkip);
    // Both score keys change only when the stored maximum is beaten: after a best of 300, a pass
    // with 200 leaves both alone.
    if (Prefs::getInt(levelKey(ClassIconLevel::MaxScoreLevel, n)) < ClassScores::Scores) {
        Prefs::setInt(levelKey(ClassIconLevel::ScoreLevel, n), ClassScores::Scores);
        Prefs::setInt(levelKey(ClassIconLevel::MaxScoreLevel, n), ClassScores::Scores);
    }
    // After passing level 5 with level 6 still unopened, 6 is noted as ready to open. If 6 is
    // already open it becomes the current level instead, except that the last level has no
    // successor to move to.
    if (Prefs::getInt(levelKey(ClassIconLevel::OpenLevel, n + 1)) == 0)
        Prefs::setInt(ClassIconLevel::NumLevelReadyForOpen, n + 1);
    else if (n != ClassFlags::CountLevels)
        Prefs::setInt(ClassIconLevel::NumCurrentLevel, n + 1);
    ClassScores::isStopScore = true;
}

void ClassLevelController::ShowSliderCompleteLevel() {
    engine::log::info("ClassLevelController ShowSliderCompleteLevel");
    if (isLevelLose)
        return;
    ClassLevelMenu& hud = ClassLevelMenu::Instance();
    hud.startRoutine(hud.waitShowSliderCompleteLevel());
}

void ClassLevelController::piggyDied(engine::Object*) {
    // Checked here as well as in levelLose, because a second death or a lost acorn would otherwise
    // start another countdown on the same shared counter.
    if (isLevelLose)
        return;
    levelLose();
    startRoutine(waitLevelLose(kLoseResetSteps, kDiedSoundStep));
}

void ClassLevelController::acornLose() {
    if (isLevelLose)
        return;
    levelLose();
    startRoutine(waitLevelLose(kLoseResetSteps, kAcornLostSoundStep));
}

// Marks the attempt as lost and pauses play, but schedules nothing; the callers start the
// countdown to the restart. The flag is set first, so anything called from here that reports
// another loss returns at once.
void ClassLevelController::levelLose() {
    if (isLevelLose)
        return;
    isLevelLose = true;
    IsGamePlayPause = true;
    // A rebuild of the attempt (undo, hint) may pass this loss again: it counted once.
    if (!LevelUndo::of(world()).rebuilding())
        HintCharge::NoteLoss(NumLevel);
    ClassPiggy::SetUzhasAll();
    ClassMusic::StopMusic();
}

// Ends in RESET once timePauseReset steps have passed without the counter being restarted: a
// restart at count 100 makes a wait of 230 last 330 steps in all. The sound test comes before the
// increment, so a sound step of 1 plays on the second physics step. A level passed meanwhile
// silences the sound.
engine::Routine ClassLevelController::waitLevelLose(int timePauseReset, int timePauseSoundFail) {
    // Counted in physics steps; TimeWaitLose is shared, so a blow or a blast restarts it.
    TimeWaitLose = 0;
    while (TimeWaitLose < timePauseReset) {
        co_await engine::nextFixedStep();
        if (TimeWaitLose == timePauseSoundFail && !isLevelPassed)
            ClassSound::Play("Sounds/Level/levelLose2", 1, false);
        ++TimeWaitLose;
    }
    RESET();
}

void ClassLevelController::resetTimeWaitLose() {
    TimeWaitLose = 0;
}

void ClassLevelController::NEXT_LEVEL_FROM_PAUSE() {
    resetLevelStatics();
    // Uses NumLevel before it is advanced, so leaving level 5 marks 5 as open and then loads 6.
    Prefs::setInt(levelKey(ClassIconLevel::OpenLevel, NumLevel), 1);
    NumLevel = NumLevel + 1;
    AutoFade::LoadLevelByInd(NumLevel, kFadeTime, kFadeTime, kFadeColor);
}

void ClassLevelController::NEXT_LEVEL_FROM_COMPLETE() {
    resetLevelStatics();
    IsGamePlayPause = true;
    const int left = NumLevel;
    // Advanced before the branch, so NumLevel already names the next level when SELECTOR opens the
    // list; on that path the open mark for the level just left is not written here.
    NumLevel = left + 1;
    if (ClassFlags::IsNextLevelWithNoSelector) {
        Prefs::setInt(levelKey(ClassIconLevel::OpenLevel, left), 1);
        AutoFade::LoadLevelByInd(NumLevel, kFadeTime, kFadeTime, kFadeColor);
    } else {
        SELECTOR();
    }
}

// Restarts the level by loading its own scene again, which builds a new controller.
void ClassLevelController::RESET() {
    resetLevelStatics();
    AutoFade::LoadLevelByInd(NumLevel, kFadeTime, kFadeTime, kFadeColor);
}

void ClassLevelController::SELECTOR() {
    resetLevelStatics();
    AutoFade::LoadLevel("Selector", kFadeTime, kFadeTime, kFadeColor, true, true);
}

void ClassLevelController::MENU() {
    resetLevelStatics();
    AutoFade::LoadLevel("Menu", kFadeTime, kFadeTime, kFadeColor, true, true);
}

void ClassLevelController::SHOP_WARDROBE() {
    openShopWardrobe();
}

// Hands out the values computed in start and always returns true, so they are meaningful only once
// start has run.
bool ClassLevelController::outScreenLimits(float& limitX, float& limitY) const {
    limitX = outScreenX;
    limitY = outScreenY;
    return true;
}

// Clears class-wide state that a scene change does not clear by itself. An acorn count left over
// from another level would make acornEated miss the last acorn. Destroy clears the same values
// except TestMesh::isStart.
void ClassLevelController::clearLevelLeftovers() {
    resetLevelStatics();
    ClassEggShapka::Ii = 0;
    ClassAcorn::CountAcornsOnLevel = 0;
    TestMesh::isStart = false;
}

void ClassLevelController::destroy() {
    isMouseDown = false;
    NotificationCenter::getI().removeCallback(ClassPiggy::PIGGY_DIED, piggyDiedCallback(this));
    NotificationCenter::getI().removeCallback(ClassRope::ROPE_STARTED, wakeUpCallback(this));
    resetLevelStatics();
    ClassEggShapka::Ii = 0;
    ClassAcorn::CountAcornsOnLevel = 0;
    // Each reference is cleared only while it still points here, so a controller that has started
    // in the meantime keeps its place.
    if (LevelController.get() == this)
        LevelController.reset();
    if (RunningLevel.get() == this)
        RunningLevel.reset();
    ClassBaseGameObject::destroy();
}

// The names waitWinFromGame and waitShowAutoPromo are also the strings passed to invoke, so the
// two places must change together. SHOP_WARDROBE is static and has no member pointer to register,
// hence the lambda that ignores its arguments.
void ClassLevelController::registerType(engine::Registry& registry) {
    registry.add<ClassLevelController>("ClassLevelController")
        .base<ClassBaseGameObject>()
        .field("k_MaxMinX", &ClassLevelController::k_MaxMinX)
        .field("k_MaxMinY", &ClassLevelController::k_MaxMinY)
        .field("isAllToAleep", &ClassLevelController::isAllToAleep)
        .field("kDopScreen", &ClassLevelController::kDopScreen)
        .method("acornEated", &ClassLevelController::acornEated)
        .method("acornLose", &ClassLevelController::acornLose)
        .method("levelWinFromSkip", &ClassLevelController::levelWinFromSkip)
        .method("resetTimeWaitLose", &ClassLevelController::resetTimeWaitLose)
        .method("NEXT_LEVEL_FROM_PAUSE", &ClassLevelController::NEXT_LEVEL_FROM_PAUSE)
        .method("NEXT_LEVEL_FROM_COMPLETE", &ClassLevelController::NEXT_LEVEL_FROM_COMPLETE)
        .method("RESET", &ClassLevelController::RESET)
        .method("SELECTOR", &ClassLevelController::SELECTOR)
        .method("MENU", &ClassLevelController::MENU)
        .method("SHOP_WARDROBE",
                std::function<void(ClassLevelController&, const engine::Value&)>(
                    [](ClassLevelController&, const engine::Value&) { SHOP_WARDROBE(); }))
        .method("waitWinFromGame", &ClassLevelController::waitWinFromGame)
        .method("waitShowAutoPromo", &ClassLevelController::waitShowAutoPromo);
}
