// Sound effects and music on the engine's audio (silent backend: sources keep their clocks).

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "SpineWorld.h"
#include "core/ClassMusic.h"
#include "core/ClassSound.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"

namespace {

// Plays effects and music through ClassSound and ClassMusic and watches the resulting sources,
// clocks and objects while the test advances frames and physics steps. Effects are objects of
// their own: a one-shot leaves the scene after its clip, while a sound fetched by name stays for
// reuse. Music runs through one shared player that outlives scene loads. Muting is checked by
// effective volume, separately from whether a source is playing.
constexpr const char* kClick = "Sounds/clickBut";
constexpr const char* kMenuMusic = "Sounds/Menus/musMenu";
constexpr const char* kSummerMusic = "Sounds/Level/Фон/musLeto";

class SoundMusic : public spine_test::SpineWorld {
protected:
    // The base set-up comes first, then the world with audio that the tests here rely on without
    // making one themselves.
    void SetUp() override {
        SpineWorld::SetUp();
        makeWorld({.audio = true});
    }
    // Follows the shared player without a check, so a test must have started music before calling
    // this.
    engine::AudioSource& musicSource() { return *ClassMusic::Music->audioSours; }
};

TEST_F(SoundMusic, EveryPathTheGameLoadsHasAGeneratedClip) {
    // Spelling counts, including upper and lower case: both "Level/Objects" and "Level/objects"
    // occur and are looked up as written.
    for (const char* path : {"Sounds/clickBut",
                             "Sounds/moneyReceive",
                             "Sounds/purcheseFail",
                             "Sounds/Menus/clickIcon",
                             "Sounds/Menus/musMenu",
                             "Sounds/Menus/openNextLevel",
                             "Sounds/Level/sliderOver",
                             "Sounds/Level/levelLose2",
                             "Sounds/Level/Rope/arm_begin",
                             "Sounds/Level/Rope/ropeJointOneObj",
                             "Sounds/Level/Rope/potencialSecondObjectFind",
                             "Sounds/Level/Rope/potencialSecondObjectLoose",
                             "Sounds/Level/Objects/mDrag",
                             "Sounds/Level/Objects/mMetalStone",
                             "Sounds/Level/Objects/mFan3",
                             "Sounds/Level/Objects/mRotate",
                             "Sounds/Level/Objects/zadvizhka",
                             "Sounds/Level/objects/jump2",
                             "Sounds/Level/objects/takeAcorn7",
                             "Sounds/Level/piggy/Hru",
                             "Sounds/Level/piggy/HruHru",
                             "Sounds/Level/piggy/no",
                             "Sounds/Level/Фон/musLeto",
                             "Sounds/Level/Фон/musOsen",
                             "Sounds/Level/Фон/musZima",
                             "Sounds/Level/Фон/letoFon",
                             "Sounds/Level/Фон/osenFon"}) {
        ClassSound::Clip clip = ClassSound::GetAudioclipByName(path);
        // Ends the test on a missing clip, since the next line reads through it.
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length, 0.0) << path;
    }
}

TEST_F(SoundMusic, OneShotRemovesItselfAtTheFirstPhysicsStepAfterItsClip) {
    ClassSound* sound = ClassSound::Play(kClick, 0.7f, false);
    ASSERT_NE(sound, nullptr);
    // A Ref turns false once its object is gone, which is how the loop below notices the removal.
    // The plain pointer and reference would be left dangling.
    engine::Ref<engine::GameObject> object = &sound->gameObject();
    engine::AudioSource& source = *sound->audioSours;
    EXPECT_EQ(object->name(), "ClassSound");
    EXPECT_EQ(source.mixerGroup, "sound");
    EXPECT_EQ(source.volume, 0.7f);
    ASSERT_TRUE(source.isPlaying());
    // Copied now because the source disappears together with its object.
    const double length = source.clip()->length;

    // Frames are 1/60 s and physics steps 1/50 s: the first step whose frame reaches the clip's
    // end removes it, at the end of that frame.
    engine::Ref<engine::AudioSource> sourceRef = &source;
    double started = world->time().unscaledTime;
    // The time limit ends the loop even if the effect is never removed: for a clip of 0.5 s it
    // gives up after 2 s, and the assertion below then fails.
    while (object && world->time().unscaledTime - started < 2 * length + 1) {
        frames(1);
        // Checked just while the clip should still be running; the small margin absorbs rounding
        // in the summed frame times.
        if (object && world->time().unscaledTime - started < length - 1e-6) {
            EXPECT_TRUE(sourceRef->isPlaying());
        }
    }
    ASSERT_FALSE(object);
    double gone = world->time().unscaledTime - started;
    EXPECT_GE(gone, length - 1e-6) << "not before its clip ended";
    // The clip's end may be noticed up to one physics step (0.02 s) and one frame (about 0.017 s)
    // late, so a 0.5 s clip must be gone before about 0.537 s.
    EXPECT_LT(gone, length + 0.02 + 1.0 / 60 + 1e-6) << "at the first physics step after";
}

// A missing clip gives an effect with nothing to play, not a null pointer, so callers can use the
// result; the object must still clean itself up.
TEST_F(SoundMusic, PlayByAMissingPathMakesAnEffectThatGoesAtTheNextStep) {
    ClassSound* sound = ClassSound::Play("Sounds/noSuchClip", 1, false);
    ASSERT_NE(sound, nullptr);
    engine::Ref<engine::GameObject> object = &sound->gameObject();
    EXPECT_FALSE(sound->audioSours->clip());
    physicsSteps(1);
    // The step marks the object for removal and the end of a frame carries it out, so both are run
    // before the check.
    frames(1);
    EXPECT_FALSE(object);
}

TEST_F(SoundMusic, SoundByNameWaitsStoppedAndStays) {
    ClassSound* loop = ClassSound::GetSoundByName("Sounds/Level/Objects/mFan3");
    engine::Ref<engine::GameObject> object = &loop->gameObject();
    // The object is named after the last part of the path, whereas a one-shot is called
    // "ClassSound".
    EXPECT_EQ(object->name(), "mFan3");
    EXPECT_FALSE(loop->audioSours->isPlaying());
    // A one-shot with nothing playing would be gone by now; this one has to wait for its first
    // play.
    physicsSteps(5);
    EXPECT_TRUE(object);
    loop->play(1, false, true);
    // 120 frames of 1/60 s are 2 s of playing.
    frames(120);
    EXPECT_TRUE(loop->audioSours->isPlaying());
    loop->stop();
    physicsSteps(2);
    EXPECT_TRUE(object) << "not removed: isDestroyAfterOver is off";
}

TEST_F(SoundMusic, MutedSoundsStayMutedForLaterEffects) {
    ClassSound::SetIsMute(true);
    // Starts at a value other than the expected one, so the -80 has to come from the mixer.
    float level = 0;
    ASSERT_TRUE(ClassSound::Mixer()->getFloat("soundsValume", level));
    EXPECT_EQ(level, -80.0f);
    // Created after muting, so silence here shows that the mute isn't applied merely to sources
    // that existed at the time.
    ClassSound* later = ClassSound::Play(kClick, 1, false);
    EXPECT_EQ(later->audioSours->effectiveVolume(), 0.0f);
    // No frame runs before the next check: unmuting must reach an effect that already exists at
    // once.
    ClassSound::SetIsMute(false);
    EXPECT_GT(later->audioSours->effectiveVolume(), 0.0f);
}

TEST_F(SoundMusic, SameClipGoesOnAndAfterStopStartsAgain) {
    ClassSound::Clip clip = ClassSound::GetAudioclipByName(kMenuMusic);
    ClassMusic::PlayMusic(clip, 0.8f, true);
    engine::AudioSource& source = musicSource();
    EXPECT_EQ(source.mixerGroup, "music");
    EXPECT_TRUE(source.loop);
    // One second of playing moves the clock far enough from 0 for a restart to be recognised.
    frames(60);
    float before = source.time();
    ASSERT_GT(before, 0.5f);
    ClassMusic::PlayMusic(clip, 0.8f, true);
    EXPECT_GE(source.time(), before) << "the same clip is not restarted";

    // Stopping also drops the clip, so the next request for the same music counts as a new one and
    // begins at 0 instead of being passed over.
    ClassMusic::StopMusic();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FALSE(source.clip());
    frames(10);
    ClassMusic::PlayMusic(clip, 0.8f, true);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 0.05f) << "started from the beginning";
}

TEST_F(SoundMusic, MusicPlayerSurvivesSceneLoadsAndMutedMusicStaysSilent) {
    useTestScenes();
    ClassMusic::PlayMusic(ClassSound::GetAudioclipByName(kMenuMusic), 1, true);
    // Muted before the scene changes, so the later checks cover the mute surviving the load as
    // well as the player.
    ClassMusic::SetIsMute(true);
    ASSERT_TRUE(world->loadSceneNow("Menu"));
    ASSERT_TRUE(ClassMusic::Music);
    // A different clip makes the player really switch. It must then be playing at volume 0: muting
    // silences music without stopping it, which lets it be heard again as soon as the mute is
    // lifted.
    ClassMusic::PlayMusic(ClassSound::GetAudioclipByName(kSummerMusic), 1, true);
    EXPECT_TRUE(musicSource().isPlaying());
    EXPECT_EQ(musicSource().effectiveVolume(), 0.0f);
    ClassMusic::SetIsMute(false);
    EXPECT_GT(musicSource().effectiveVolume(), 0.0f);
}

} // namespace
