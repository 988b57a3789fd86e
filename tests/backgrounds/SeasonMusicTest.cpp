// Each level's background starts its season's music and ambient loop; the music goes on
// across levels of one season.

#include <filesystem>
#include <fstream>
#include <random>

#include "BackgroundWorld.h"
#include "core/ClassMusic.h"
#include "core/ClassSound.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "level/ClassFonElements.h"
#include "level/ClassFonLevel.h"
#include "level/ClassLevelController.h"

namespace backgrounds_test {
namespace {

// Takes snapshots of what a level is playing and compares them with the season expected for its
// number. heard() fills one from the shared ClassMusic::Music and from the looping ClassSound
// effects in the world. The level number is static and must be set before the background comes
// into the world, since the background chooses its sounds by it. The first test builds the
// background by hand, while the second loads two scenes from a temporary folder to see what
// survives the change.
struct Heard {
    std::string music;
    float musicVolume = 0;
    bool musicLoops = false;
    int ambientLoops = 0;
    std::string ambience;
    float ambienceVolume = 0;
    bool ambienceKeepsItself = false;
};

class SeasonMusicTest : public BackgroundWorld {
protected:
    Heard heard() {
        Heard h;
        if (ClassMusic::Music) {
            engine::AudioSource& source = *ClassMusic::Music->audioSours;
            // The path is kept only while the clip is playing, so an empty music string means
            // silence, even if a source with a clip exists.
            if (auto clip = source.clip(); clip && source.isPlaying())
                h.music = clip->path;
            h.musicVolume = source.volume;
            h.musicLoops = source.loop;
        }
        for (ClassSound* effect : world->findObjectsOfType<ClassSound>()) {
            engine::AudioSource& source = *effect->audioSours;
            // One-shot and finished effects are passed over. If several loops play, the fields
            // below describe the last one found, so they mean something only together with a count
            // of 1.
            if (!source.isPlaying() || !source.loop)
                continue;
            ++h.ambientLoops;
            h.ambience = source.clip() ? source.clip()->path : "";
            h.ambienceVolume = source.volume;
            h.ambienceKeepsItself = !effect->isDestroyAfterOver;
        }
        return h;
    }
    // elementsFon is left bare on purpose: the ClassFonElements found on it later must have been
    // added by the background.
    void addBackground() {
        engine::GameObject* fon = world->createObject("Fon");
        fon->addComponent<ClassFonLevel>();
        world->createObject("elementsFon");
    }
    // Needs ClassMusic::Music to be set, so call it only after the background has started its
    // music.
    double musicTime() const { return ClassMusic::Music->audioSours->time(); }
};

// The levels lie on both sides of each change of music: 22 and 23, 41 and 42, 65 and 66, where the
// first season's sounds return.
TEST_F(SeasonMusicTest, EachLevelPlaysItsSeasonAfterOnePhysicsStep) {
    struct Case {
        int level;
        const char* music;
        float musicVolume;
        const char* ambience; // "" : none
        float ambienceVolume;
    };
    const Case cases[] = {
        {22, "Sounds/Level/Фон/musLeto", 1.0f, "Sounds/Level/Фон/letoFon", 0.5f},
        {23, "Sounds/Level/Фон/musOsen", 0.8f, "Sounds/Level/Фон/osenFon", 0.6f},
        {41, "Sounds/Level/Фон/musOsen", 0.8f, "Sounds/Level/Фон/osenFon", 0.6f},
        {42, "Sounds/Level/Фон/musZima", 0.9f, "", 0},
        {65, "Sounds/Level/Фон/musZima", 0.9f, "", 0},
        {66, "Sounds/Level/Фон/musLeto", 1.0f, "Sounds/Level/Фон/letoFon", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        makeWorld({.audio = true});
        ClassLevelController::NumLevel = c.level;
        addBackground();

        frames(1); // started, no physics step yet
        // One frame without a physics step must leave the music silent. This pins the start to the
        // physics step that follows.
        EXPECT_EQ(heard().music, "");
        physicsSteps(1);
        frames(1);

        Heard h = heard();
        EXPECT_EQ(h.music, c.music);
        EXPECT_FLOAT_EQ(h.musicVolume, c.musicVolume);
        EXPECT_TRUE(h.musicLoops);
        if (*c.ambience) {
            EXPECT_EQ(h.ambientLoops, 1);
            EXPECT_EQ(h.ambience, c.ambience);
            EXPECT_FLOAT_EQ(h.ambienceVolume, c.ambienceVolume);
            EXPECT_TRUE(h.ambienceKeepsItself);
        } else {
            EXPECT_EQ(h.ambientLoops, 0);
        }
        EXPECT_EQ(ClassFonLevel::FonLevel.get(), world->findObjectOfType<ClassFonLevel>());
        EXPECT_NE(world->find("elementsFon")->getComponent<ClassFonElements>(), nullptr);
    }
}

// The playing position tells the two outcomes apart: music that goes on keeps counting from where
// it was, while restarted music is near zero again.
TEST_F(SeasonMusicTest, MusicGoesOnBetweenLevelsOfOneSeasonAndTheAmbienceStartsAnew) {
    struct Case {
        int from, to;
        bool musicRestarts;
        int ambientLoopsAfter;
    };
    const Case cases[] = {
        {23, 24, false, 1}, {1, 2, false, 1}, {22, 23, true, 1}, {41, 42, true, 0}};

    std::random_device rd;
    // The random suffix keeps test runs that go on at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() /
               ("trufflo-fons-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    // Both scenes have the same content, so only NumLevel can make a difference between A and B.
    const char* scene = R"({"objects": [
        {"name": "Fon", "components": [{"type": "ClassFonLevel"}]},
        {"name": "elementsFon"}]})";
    for (const char* name : {"A", "B"})
        std::ofstream(dir / (std::string(name) + ".json")) << scene;

    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        makeWorld({.audio = true});
        world->scenes().setSceneFolder(dir);
        world->scenes().setNames({"A", "B"});
        ClassLevelController::NumLevel = c.from;
        ASSERT_TRUE(world->loadSceneNow("A"));
        frames(60);
        Heard before = heard();
        double playedBefore = musicTime();
        ASSERT_GT(playedBefore, 0.9);
        // The music loops, and its time would jump back to 0 at the end of a short clip. About 1.5
        // seconds are heard here, so 3 leaves room.
        ASSERT_GT(ClassMusic::Music->audioSours->clip()->length, 3.0)
            << "the music must be longer than this test listens";

        // Set before the load, so that scene B's background already sees the new level.
        ClassLevelController::NumLevel = c.to;
        ASSERT_TRUE(world->loadScene("B"));
        frames(30);
        Heard after = heard();

        if (c.musicRestarts) {
            // Sixty frames gave about one second and thirty more give about half of one. Restarted
            // music is therefore below 0.6, while continued music is near 1.5, above playedBefore
            // + 0.4.
            EXPECT_NE(after.music, before.music);
            EXPECT_LT(musicTime(), 0.6);
        } else {
            EXPECT_EQ(after.music, before.music);
            EXPECT_GT(musicTime(), playedBefore + 0.4);
        }
        // The old level's loop went with its scene; the new one has its own from the start.
        EXPECT_EQ(after.ambientLoops, c.ambientLoopsAfter);
        // A loop carried over from scene A would be at about 1.5 seconds and fail this.
        for (ClassSound* effect : world->findObjectsOfType<ClassSound>())
            EXPECT_LT(effect->audioSours->time(), 0.6);
    }
    // With an error code, a failed clean-up does not throw and so does not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace
} // namespace backgrounds_test
