// Audio sources: clocks that end a one-shot after exactly its length of real time with or without
// a device, loops, stop, activation, scene files and failing devices.

#include <gtest/gtest.h>

#include "AudioTestWorld.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneFile.h"

using namespace engine;

namespace {

class AudioSourceTest : public audio_test::AudioWorld {};

// Frame length in seconds and world time scale for one run. Both may vary freely, as sound follows
// real time.
struct ClockCase {
    float frame;
    float timeScale;
};

class Clocks : public audio_test::AudioWorld, public ::testing::WithParamInterface<ClockCase> {};

// A 0.5 s clip plays for 0.5 s of real frame time whatever the frame length or time scale.
TEST_P(Clocks, AHalfSecondClipStopsPlayingAfterHalfASecond) {
    const ClockCase& c = GetParam();
    start(false);
    world->time().timeScale = c.timeScale;
    AudioSource* s = source("Sounds/half");
    ASSERT_TRUE(s->clip());
    EXPECT_DOUBLE_EQ(s->clip()->length, 0.5);
    s->play();
    // Rounded, not cut off: 0.1f is slightly more than 0.1, so 0.5 / 0.1f falls just below 5 and
    // truncation would give 4 frames.
    const int framesInClip = static_cast<int>(std::lround(0.5 / c.frame));
    // Stops one frame short. The source must still be playing here and must end on the very next
    // frame.
    frames(framesInClip - 1, c.frame);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), (framesInClip - 1) * c.frame, 1e-4);
    frames(1, c.frame);
    EXPECT_FALSE(s->isPlaying());
    // The clock goes back to 0 at the end instead of resting at the clip's length.
    EXPECT_EQ(s->time(), 0);
    EXPECT_EQ(world->system<AudioSystem>()->playingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, Clocks,
                         ::testing::Values(ClockCase{1.0f / 60, 1}, ClockCase{1.0f / 30, 1},
                                           ClockCase{0.1f, 1}, ClockCase{1.0f / 60, 0},
                                           ClockCase{1.0f / 60, 0.25f}));

TEST_F(AudioSourceTest, LoopsWrapTheirClockAndFinishThePassWhenLoopingStops) {
    start(false);
    AudioSource* s = source("Sounds/half");
    s->loop = true;
    s->play();
    // Four whole passes of 0.5 s and a remainder of 0.25 s, which is what time() reports.
    frames(135); // 2.25 s
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25, 1e-4);
    // Takes effect at the end of the current pass. A quarter second is left, 15 frames, so the
    // source plays for 14 more and ends on the next.
    s->loop = false;
    frames(14);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, StopPlayAgainAndDeactivation) {
    start(false);
    AudioSource* s = source("Sounds/half");
    s->play();
    frames(10);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    s->play(); // from the beginning
    // Only these frames count: had play() resumed the old clock, the time would be 30 / 60.
    frames(20);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 20.0 / 60, 1e-4);
    s->gameObject().setActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Set while the object is inactive, so that activating it is what starts the sound, again from
    // 0.
    s->playOnAwake = true;
    s->gameObject().setActive(true); // plays on activation
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0);
    s->setEnabled(false);
    EXPECT_FALSE(s->isPlaying());
    log::Capture capture;
    // On a disabled source play() starts nothing and logs a line.
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(capture.count("cannot play while inactive or disabled"), 1);
}

TEST_F(AudioSourceTest, AMissingClipPlaysNothingAndIsLoggedOnce) {
    start(false);
    log::Capture capture;
    AudioSource* a = source("Sounds/none");
    // A second source with the same path: the missing clip is reported once for the path, not once
    // for each source that asks.
    AudioSource* b = source("Sounds/none");
    a->play();
    b->play();
    frames(1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->clip());
    EXPECT_EQ(capture.count("no clip 'Sounds/none'"), 1);
}

TEST_F(AudioSourceTest, ClipsAreSharedByPathAndSetFromCode) {
    AudioSystem& audio = start(false);
    AudioSource* a = source("Sounds/quarter");
    AudioSource* b = source("Sounds/half");
    // The same path gives the same clip object, whether it is reached through a source or through
    // the system.
    EXPECT_EQ(a->clip(), audio.clip("Sounds/quarter"));
    b->setClip(audio.clip("Sounds/quarter"));
    EXPECT_EQ(b->clipPath(), "Sounds/quarter");
    b->play();
    // A quarter second is 15 frames, so the source plays through 14 and ends on the next. This
    // shows that the new clip's length is in use, not the 0.5 s of the old one.
    frames(14);
    EXPECT_TRUE(b->isPlaying());
    frames(1);
    EXPECT_FALSE(b->isPlaying());
}

TEST_F(AudioSourceTest, SceneFilesSetTheSourcesFields) {
    start(false);
    auto r = SceneFile::loadSceneFromText(*world, R"({"objects": [
      {"name": "music", "components": [{"type": "AudioSource", "clip": "Sounds/half",
        "volume": 0.5, "loop": true, "playOnAwake": true, "mixerGroup": "music"}]}]})",
                                          "audio-scene.json");
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    auto* s = world->find("music")->getComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    // The parameter name has to be spelled exactly like this. About -6.02 dB is a factor of
    // 10^(-6.0206 / 20) = 0.5, which together with the source's volume of 0.5 gives 0.25.
    world->system<AudioSystem>()->mixer().setFloat("musicValume", -6.0206f);
    EXPECT_NEAR(s->effectiveVolume(), 0.25f, 1e-4);
    // Two seconds, four times the clip's length, so the source can only still be playing because
    // it loops.
    frames(120);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(world->find("music")->sendMessage("stopAudio"), 1);
    EXPECT_FALSE(s->isPlaying());
}

// The SDL2_mixer backend on SDL's dummy driver: the same clocks as the silent backend, voices on
// the device while they play, and the mixer's levels on the device's volumes.
TEST_F(AudioSourceTest, TheDeviceBackendKeepsTheSameClocksAndCarriesTheLevels) {
    AudioSystem& audio = start(true);
    ASSERT_TRUE(audio.hasDevice()) << "SDL_AUDIODRIVER=dummy should open a device";
    ASSERT_TRUE(audio.clip("Sounds/half")->sample);

    // The same run on a silent world, frame by frame.
    testing_support::TempDir silentDir;
    // Gives the silent world a clip under the same path, so that both sources can be compared
    // frame by frame. The directory is declared before that world and so outlives it.
    silentDir.write("Sounds/half.wav", audio_test::makeWav({}));
    World quiet(registry);
    quiet.resources().addRoot(silentDir.path());
    installAudio(quiet, false);
    auto* quietSource = quiet.createObject("q")->addComponent<AudioSource>();
    quietSource->setClipPath("Sounds/half");

    AudioSource* s = source("Sounds/half", "sound");
    s->volume = 0.5f;
    s->play();
    quietSource->play();
    EXPECT_TRUE(audio.backend().isVoiceActive(s->voice()));
    EXPECT_NEAR(audio.backend().voiceGain(s->voice()), 0.5f, 0.01f);
    audio.mixer().setFloat("soundsValume", -80);
    // 40 frames go past the clip's 30, so the comparison covers the frame in which both have to
    // stop.
    for (int i = 0; i < 40; ++i) {
        world->frame(1.0f / 60);
        quiet.frame(1.0f / 60);
        EXPECT_EQ(s->isPlaying(), quietSource->isPlaying()) << "frame " << i;
        // The level is checked in the first frame only, while the voice is sure to be playing.
        if (i == 0) {
            EXPECT_EQ(audio.backend().voiceGain(s->voice()), 0);
        }
    }
    EXPECT_FALSE(s->isPlaying());

    AudioSource* loop = source("Sounds/quarter", "music");
    loop->loop = true;
    loop->play();
    // Kept so that the device can be asked about the same voice after stop().
    VoiceId voice = loop->voice();
    // Half a second is two passes of this clip; the voice must stay active across the loop.
    frames(30);
    EXPECT_TRUE(audio.backend().isVoiceActive(voice));
    loop->stop();
    EXPECT_FALSE(audio.backend().isVoiceActive(voice));
}

TEST_F(AudioSourceTest, WithoutADeviceOneLineIsLoggedAndClocksStillRun) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the text getenv() points to may no longer be valid after setenv().
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    log::Capture capture;
    AudioSystem& audio = start(true);
    // The variable belongs to the whole process, so it is put back as soon as the device has been
    // tried, before any check.
    if (saved.empty())
        unsetenv("SDL_AUDIODRIVER");
    else
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_EQ(capture.count("Audio:"), 1);
    EXPECT_EQ(capture.count("the game goes on without sound"), 1);
    AudioSource* s = source("Sounds/quarter");
    s->play();
    frames(14);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

} // namespace
