/*
 * Sells the level's solution replay: start writes the price label, and a click checks, loads,
 * charges and then hands the replay to LevelHint. The checks that can stop the hint come before
 * the charge, so a click they refuse takes no coins. HintCharge decides for both the label and the
 * click whether the hint is free.
 */
#include "level/ClassButHint.h"

#include <filesystem>

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/input/Replay.h"
#include "level/ClassLevelController.h"
#include "level/HintCharge.h"
#include "level/HintSettings.h"
#include "level/LevelHint.h"
#include "level/LevelUndo.h"
#include "services/ClassLinks.h"
#include "shop/ClassSliderYesNoMain.h"

namespace {
constexpr int kDialogFontSize = 30;
} // namespace

void ClassButHint::start() {
    ClassBaseButton::start();
    if (engine::UIText* t = textPrice.get()) {
        const HintSettings settings = HintSettings::of(world());
        const bool free = HintCharge::IsFree(ClassLevelController::NumLevel, settings);
        t->setText(free ? "" : std::to_string(settings.price));
    }
}

void ClassButHint::onClick() {
    ClassBaseButton::onClick();
    engine::World& w = world();
    // A rebuild of the attempt passes this click again: it was paid and shown already.
    if (const LevelUndo* undo = w.system<LevelUndo>(); undo && undo->rebuilding())
        return;
    LevelHint& hint = LevelHint::of(w);
    if (!hint.canShow(w))
        return;
    const int level = ClassLevelController::NumLevel;
    std::string error;
    const std::filesystem::path file =
        HintSettings::dataFile(w, "replays/Level_" + std::to_string(level) + ".json");
    std::optional<engine::Replay> solution = engine::Replay::load(file, error);
    // A failed load leaves the optional empty and its reason in error. A replay that loads but
    // holds no events counts as no solution too, and then the log names the file instead.
    if (!solution || solution->events().empty()) {
        engine::log::error("ClassButHint: level " + std::to_string(level) +
                           " has no solution to show: " + (solution ? file.string() : error));
        return;
    }
    const HintSettings settings = HintSettings::of(w);
    const HintCharge::Result paid = HintCharge::Charge(level, settings);
    if (paid == HintCharge::Result::NotEnough) {
        engine::log::info("ClassButHint: not enough coins for the hint");
        ClassSliderYesNoMain::Show(TEXT_NOT_ENOUGH, false, true, true, 0, kDialogFontSize);
        return;
    }
    const bool free = paid == HintCharge::Result::Free;
    // The level number ends the event name, so level 7 gives a name ending in _7. A button with an
    // empty fromWhere reports LEVEL as its place.
    ClassLinks::SendStatistic((free ? ClassLinks::CLICK_HINT_FREE : ClassLinks::CLICK_HINT) + "_" +
                                  std::to_string(level),
                              fromWhere.empty() ? LEVEL : fromWhere);
    // The replay is moved out here, so solution must not be read after this call.
    hint.show(w, std::move(*solution));
}

void ClassButHint::registerType(engine::Registry& registry) {
    registry.add<ClassButHint>("ClassButHint")
        .base<ClassBaseButton>()
        .field("textPrice", &ClassButHint::textPrice);
}
