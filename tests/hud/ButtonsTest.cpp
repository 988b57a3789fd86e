// The game buttons: picture fades, the pressed flag, and the sound and music toggles with
// their saved state across launches.

#include <gtest/gtest.h>

#include <vector>

#include "HudWorld.h"
#include "core/ClassSound.h"
#include "core/Prefs.h"
#include "core/ui/ClassBaseButton.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "menus/ClassButMusic.h"
#include "menus/ClassButSound.h"
#include "menus/ClassSliderSettings.h"

namespace {

using hud_test::HudWorld;

// Counts how often a fade calls its two end hooks, so the tests can tell a hook that ran once from
// one that repeats.
class CountingButton : public ClassBaseButton {
public:
    int ends0 = 0;
    int ends1 = 0;
    int* ends1Outside = nullptr; // counts on after the button is gone
    void endActionAlpha0() override { ++ends0; }
    void endActionAlpha1() override {
        ++ends1;
        if (ends1Outside)
            ++*ends1Outside;
    }
};

class Buttons : public HudWorld {
protected:
    // Puts a button with its rect, image and UIButton under a canvas. The frame at the end lets
    // the component start, since tests go on to read bImage and but, which are not set here.
    CountingButton& makeButton() {
        makeWorld();
        engine::GameObject* canvas = world->createObject("canvas");
        canvas->addComponent<engine::Canvas>();
        engine::GameObject* o = world->createObject("button", canvas);
        o->addComponent<engine::UIRect>();
        o->addComponent<engine::UIImage>();
        o->addComponent<engine::UIButton>();
        auto* b = o->addComponent<CountingButton>();
        frames(1);
        return *b;
    }
};

// A step of 0.05 takes 20 frames from 1 to 0. The first value is read right after the call and is
// still 1, the tenth frame gives 0.5 and the nineteenth 0.05. The twentieth frame reaches exactly
// 0 and calls the end hook.
TEST_F(Buttons, FadeOutShowsTwentyStepsThenZero) {
    CountingButton& b = makeButton();
    b.startAlphaTo0(false, 0.05f);
    std::vector<float> shown{b.bImage->getAlpha()};
    for (int i = 0; i < 19; ++i) {
        frames(1);
        shown.push_back(b.bImage->getAlpha());
    }
    ASSERT_EQ(shown.size(), 20u);
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i], 1.0f - 0.05f * static_cast<float>(i), 1e-5f) << "frame " << i;
    EXPECT_EQ(b.ends0, 0);
    frames(1);
    EXPECT_EQ(b.bImage->getAlpha(), 0.0f);
    EXPECT_EQ(b.ends0, 1);
    // Further frames show that the finished fade does not call its hook again.
    frames(3);
    EXPECT_EQ(b.ends0, 1);
    EXPECT_NE(world->find("canvas/button"), nullptr) << "kept when not asked to destroy";
}

// The fade needs 20 steps of 0.05, so 25 frames leave room for the end hook and the destruction
// that follows it.
TEST_F(Buttons, FadeInEndsAtOneAndMayDestroy) {
    CountingButton& b = makeButton();
    int ends1 = 0;
    b.ends1Outside = &ends1;
    // The Ref turns false once its object is destroyed, whereas the plain reference b would
    // dangle.
    engine::Ref<CountingButton> button(&b);
    b.startAlphaTo1(true, 0.05f);
    EXPECT_EQ(b.bImage->getAlpha(), 0.0f);
    frames(25);
    // The button is destroyed now: only the counter outside it and the Ref may be read.
    EXPECT_EQ(ends1, 1);
    EXPECT_FALSE(button);
    EXPECT_EQ(world->find("canvas/button"), nullptr) << "destroyed when asked";
}

// A fade requested while the object is inactive is dropped and not postponed: after reactivation,
// 30 frames pass, more than a full fade takes, and the alpha is still 0.5.
TEST_F(Buttons, FadeOnAnInactiveButtonDoesNothing) {
    CountingButton& b = makeButton();
    b.bImage->setAlpha(0.5f);
    b.gameObject().setActive(false);
    b.startAlphaTo0(true, 0.05f);
    b.gameObject().setActive(true);
    frames(30);
    EXPECT_EQ(b.bImage->getAlpha(), 0.5f);
    EXPECT_EQ(b.ends0, 0);
}

// IsMouseDown is a static shared by the buttons. The release in the middle puts it back to false,
// so the last check shows that the disabled button did not set it.
TEST_F(Buttons, PressedFlagOnlyForAnInteractableButton) {
    CountingButton& b = makeButton();
    b.onUIPointerDown();
    EXPECT_TRUE(ClassBaseButton::IsMouseDown);
    b.onUIPointerUp();
    EXPECT_FALSE(ClassBaseButton::IsMouseDown);
    b.but->setInteractable(false);
    b.onUIPointerDown();
    EXPECT_FALSE(ClassBaseButton::IsMouseDown);
}

class Toggles : public HudWorld {
protected:
    // The mixer reports a level in decibels, and anything below -40 counts as muted here. Without
    // a mixer the expectation fails and db stays 0, which reads as not muted.
    static bool muted(const char* parameter) {
        float db = 0;
        EXPECT_TRUE(ClassSound::Mixer() && ClassSound::Mixer()->getFloat(parameter, db));
        return db < -40;
    }
    // Creates the settings panel from its resource and runs one frame, so the toggle has started
    // before a test reads its mode or clicks it.
    template <class T> T& settingsToggle() {
        world->instantiate("sliderSettings");
        frames(1);
        T* t = find<T>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
};

TEST_F(Toggles, MusicOffIsSavedAndTheNextLaunchStartsMuted) {
    makeWorld(true);
    auto& music = settingsToggle<ClassButMusic>();
    EXPECT_EQ(music.isModeOff, 0);
    EXPECT_FALSE(muted("musicValume"));
    music.onUIPointerClick();
    EXPECT_EQ(Prefs::getInt(ClassButMusic::MUSIC_IDSAVE), 1);
    EXPECT_TRUE(muted("musicValume"));
    EXPECT_FALSE(muted("soundsValume"));

    // The save folder outlives the first world, so the stored 1 is still there, but the new mixer
    // starts unmuted. TestMode is what carries the saved choice over to the mixer.
    makeWorld(true); // the next launch
    EXPECT_FALSE(muted("musicValume"));
    ClassButMusic::TestMode();
    EXPECT_TRUE(muted("musicValume")) << "muted before any toggle is shown";
    auto& again = settingsToggle<ClassButMusic>();
    EXPECT_EQ(again.isModeOff, 1);
    EXPECT_EQ(again.bImage->sprite(), again.spriteOff);
    // A second click goes the other way: the saved value returns to 0 and the music is audible
    // again.
    again.onUIPointerClick();
    EXPECT_EQ(Prefs::getInt(ClassButMusic::MUSIC_IDSAVE), 0);
    EXPECT_FALSE(muted("musicValume"));
}

// Follows the same path for sounds, and checks at the end that muting them leaves the music
// parameter alone.
TEST_F(Toggles, SoundOffIsSavedAndAppliedNextLaunch) {
    makeWorld(true);
    auto& sound = settingsToggle<ClassButSound>();
    sound.onUIPointerClick();
    EXPECT_EQ(Prefs::getInt(ClassButSound::SOUND_IDSAVE), 1);
    EXPECT_TRUE(muted("soundsValume"));
    makeWorld(true);
    ClassButSound::TestMode();
    EXPECT_TRUE(muted("soundsValume"));
    EXPECT_FALSE(muted("musicValume"));
}

// The saved value stays 0, which stands for music on, so the ignored click has not switched the
// mode.
TEST_F(Toggles, AToggleThatIsNotInteractableIgnoresClicks) {
    makeWorld(true);
    auto& music = settingsToggle<ClassButMusic>();
    music.but->setInteractable(false);
    music.onUIPointerClick();
    EXPECT_EQ(Prefs::getInt(ClassButMusic::MUSIC_IDSAVE), 0);
}

} // namespace
