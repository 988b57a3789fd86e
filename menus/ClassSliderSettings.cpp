/*
 * Ties the dialog's extra widgets to its slide and turns button presses into setting changes. The
 * text lines and developer buttons start hidden; the lines appear once the dialog stops in the
 * centre and go again when closing begins. Four tap handlers feed one shared test, which toggles
 * the developer buttons. The option handlers flip a static in ClassFlags and close the dialog.
 * Only the debug flag and the language are also saved to Prefs here, so the other flags last no
 * longer than the running program.
 */
#include "menus/ClassSliderSettings.h"

#include <algorithm>

#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/text/Translations.h"

// The single list of what the hidden taps toggle; a new developer button has to be added here and
// its array size raised. A reference left unset gives null, so callers test each entry.
std::array<engine::UIButton*, 6> ClassSliderSettings::developerButtons() const {
    return {butClear.get(),
            butOpenAll.get(),
            butDebug.get(),
            butEasy.get(),
            butNextLevelNoSelector.get(),
            butNextInPause.get()};
}

void ClassSliderSettings::start() {
    ClassBaseMenuSlider::start();
    if (textVersion)
        textVersion->setText("v-" + ClassFlags::Version);
    if (textBuild)
        textBuild->setText("b-" + ClassFlags::Build);
    showLines(false);
    for (engine::UIButton* b : developerButtons())
        if (b)
            b->gameObject().setActive(false);
}

void ClassSliderSettings::showLines(bool show) {
    for (engine::UIText* t : {textVersion.get(), textBuild.get()})
        if (t)
            t->gameObject().setActive(show);
}

void ClassSliderSettings::stopedInCenter() {
    ClassBaseMenuSlider::stopedInCenter();
    showLines(true);
}

void ClassSliderSettings::clickClose() {
    ClassBaseMenuSlider::clickClose();
    showLines(false);
}

void ClassSliderSettings::click_1() {
    isClick_1 = true;
    testClick();
}
void ClassSliderSettings::click_2() {
    isClick_2 = true;
    testClick();
}
void ClassSliderSettings::click_3() {
    isClick_3 = true;
    testClick();
}
void ClassSliderSettings::click_4() {
    isClick_4 = true;
    testClick();
}

// Runs after every tap but acts only with all four flags set, so order does not matter and a
// repeat adds nothing: after taps 1, 3, 3, 2 the panel is unchanged, and tap 4 then completes the
// set.
void ClassSliderSettings::testClick() {
    if (!(isClick_1 && isClick_2 && isClick_3 && isClick_4))
        return;
    engine::log::info("ClassSliderSettings testClick!!!");
    // Each button is flipped from its own state. They stay in step because start hides them all
    // alike.
    for (engine::UIButton* b : developerButtons())
        if (b)
            b->gameObject().setActive(!b->gameObject().activeSelf());
    // The next toggle needs four fresh taps; with the flags left set, each later tap would flip
    // the panel.
    isClick_1 = isClick_2 = isClick_3 = isClick_4 = false;
}

void ClassSliderSettings::clickOpenAllLevels() {
    ClassFlags::IsOpenAllLevels = !ClassFlags::IsOpenAllLevels;
    clickClose();
}

void ClassSliderSettings::clickShowDebug() {
    ClassFlags::IsShowDebug = !ClassFlags::IsShowDebug;
    // Written after the flip, so the store receives the new state.
    Prefs::setInt(SHOW_DEBUG, ClassFlags::IsShowDebug ? 1 : 0);
    clickClose();
}

void ClassSliderSettings::clickMakeEasy() {
    ClassFlags::IsEasyLevels = !ClassFlags::IsEasyLevels;
    clickClose();
}

void ClassSliderSettings::clickNextLevelNoSelector() {
    ClassFlags::IsNextLevelWithNoSelector = !ClassFlags::IsNextLevelWithNoSelector;
    clickClose();
}

void ClassSliderSettings::clickNextInPause() {
    ClassFlags::IsShowNextInPause = !ClassFlags::IsShowNextInPause;
    clickClose();
}

// Only brings up the confirmation dialog: nothing is cleared at this point, and the settings stay
// open behind it.
void ClassSliderSettings::onClickClearProgress() {
    world().instantiate("sliderClearProgress");
}

void ClassSliderSettings::clickLanguage() {
    engine::Translations& translations = engine::translationsOf(world());
    std::vector<std::string> languages = translations.available();
    auto at = std::find(languages.begin(), languages.end(), translations.language());
    // Steps to the next entry and wraps at the end: with three languages, index 2 gives (2 + 1) %
    // 3 = 0. A current language that is not in the list leads to the first entry.
    size_t next = at == languages.end() ? 0 : size_t(at - languages.begin() + 1) % languages.size();
    // Saved only if the switch succeeds, so a refused language does not replace the stored choice.
    if (translations.setLanguage(languages[next]))
        Prefs::setString(LANGUAGE, languages[next]);
}

void ClassSliderSettings::registerType(engine::Registry& registry) {
    registry.add<ClassSliderSettings>("ClassSliderSettings")
        .base<ClassBaseMenuSlider>()
        .method("clickLanguage", &ClassSliderSettings::clickLanguage)
        .field("textVersion", &ClassSliderSettings::textVersion)
        .field("textBuild", &ClassSliderSettings::textBuild)
        .field("butClear", &ClassSliderSettings::butClear)
        .field("butOpenAll", &ClassSliderSettings::butOpenAll)
        .field("butDebug", &ClassSliderSettings::butDebug)
        .field("butEasy", &ClassSliderSettings::butEasy)
        .field("butNextLevelNoSelector", &ClassSliderSettings::butNextLevelNoSelector)
        .field("butNextInPause", &ClassSliderSettings::butNextInPause)
        .method("clickOpenAllLevels", &ClassSliderSettings::clickOpenAllLevels)
        .method("clickShowDebug", &ClassSliderSettings::clickShowDebug)
        .method("clickMakeEasy", &ClassSliderSettings::clickMakeEasy)
        .method("clickNextLevelNoSelector", &ClassSliderSettings::clickNextLevelNoSelector)
        .method("clickNextInPause", &ClassSliderSettings::clickNextInPause)
        .method("onClickClearProgress", &ClassSliderSettings::onClickClearProgress)
        .method("click_1", &ClassSliderSettings::click_1)
        .method("click_2", &ClassSliderSettings::click_2)
        .method("click_3", &ClassSliderSettings::click_3)
        .method("click_4", &ClassSliderSettings::click_4);
}
