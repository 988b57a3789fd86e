// The piggy's assets: the prefab carries the piggy, its animator and the costume pieces; the
// animator has a state for every animation of the repertoire; the clips call back the piggy's
// operations as the piggy code expects; the costume clips have all their frames.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PiggyWorld.h"
#include "engine/anim/Animator.h"
#include "engine/core/Reflection.h"
#include "objects/ClassEggGlaza.h"
#include "objects/ClassEggOchki.h"
#include "objects/ClassEggRot.h"
#include "objects/ClassEggShapka.h"
#include "objects/ClassNos.h"
#include "objects/ClassPartEgg.h"
#include "objects/ClassPiggyAnimation.h"
#include "objects/ClassTeloEgg.h"
#include "objects/ClassVarezhki.h"
#include "objects/ClassVarezhkiL.h"

using namespace piggy_test;

namespace {

// Records the level piggy's clip call-backs, which the animation base does not handle.
class CallRecorder : public engine::Behaviour {
public:
    // Filled in the order the clips fire. Only the first entry is compared with the expected call,
    // so a clip that loops and reports again does not fail the test.
    std::vector<std::string> calls;
    void stopEating() { calls.push_back("stopEating"); }
    void animUzhasOver() { calls.push_back("animUzhasOver"); }
    void animBolOver() { calls.push_back("animBolOver"); }
    void startAnimKrik() { calls.push_back("startAnimKrik"); }
    void testAnimIspugOver() { calls.push_back("testAnimIspugOver"); }
};

class PiggyAssets : public PiggyWorld {
protected:
    // Has to follow every makeWorld(), which replaces the registry and with it all that was added
    // to the old one. The method names are the strings the clips call by, so they must match the
    // clips exactly.
    void registerRecorder() {
        registry->add<CallRecorder>("CallRecorder")
            .method("stopEating", &CallRecorder::stopEating)
            .method("animUzhasOver", &CallRecorder::animUzhasOver)
            .method("animBolOver", &CallRecorder::animBolOver)
            .method("startAnimKrik", &CallRecorder::startAnimKrik)
            .method("testAnimIspugOver", &CallRecorder::testAnimIspugOver);
    }
};

// All nineteen are checked for a state in the animator. Four of them, uzhasGo, radost, draznit and
// no, are only looked up that way and never played by the call-back test.
const std::vector<std::string> kRepertoire = {
    "static",  "morganie", "uho1",    "uho2",      "hru",    "hruhru", "uzhas",
    "uzhasGo", "ispugGo",  "ispug",   "ispugOver", "eating", "radost", "bol",
    "krik",    "lookUp",   "draznit", "glazaUp",   "no"};

} // namespace

TEST_F(PiggyAssets, PrefabCarriesThePiggyItsAnimatorAndEveryCostumePiece) {
    makeWorld();
    engine::GameObject* o = world->instantiate("Prefabs/Piggy");
    ASSERT_NE(o, nullptr);
    auto* p = o->getComponent<ClassPiggyAnimation>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->classInfo(), nullptr);
    // The lookup above asks for the base type, so the registered class name is what shows that the
    // prefab holds the level piggy and not a plain ClassPiggyAnimation.
    EXPECT_EQ(p->classInfo()->name, "ClassPiggy");
    // Nothing in this test assigns anim, unlike the piggy() helper, so the link has to come with
    // the prefab.
    EXPECT_EQ(p->anim.get(), o->getComponent<engine::Animator>());
    EXPECT_FALSE(p->soundHru.empty());
    EXPECT_GE(p->soundsRadost.size(), 2u);
    EXPECT_NE(o->findChild("prisoska"), nullptr);
    EXPECT_NE(o->findChild("flash"), nullptr);
    struct Piece {
        const char* path;
        bool ok;
    };
    // Each entry tests the child before asking it for a component, so an absent child gives false
    // instead of a null dereference.
    const std::vector<Piece> pieces = {
        {"egg/telo",
         o->findChild("egg/telo") && o->findChild("egg/telo")->getComponent<ClassTeloEgg>()},
        {"egg/glaza",
         o->findChild("egg/glaza") && o->findChild("egg/glaza")->getComponent<ClassEggGlaza>()},
        {"egg/rot",
         o->findChild("egg/rot") && o->findChild("egg/rot")->getComponent<ClassEggRot>()},
        {"egg/shapka",
         o->findChild("egg/shapka") && o->findChild("egg/shapka")->getComponent<ClassEggShapka>()},
        {"egg/ochki",
         o->findChild("egg/ochki") && o->findChild("egg/ochki")->getComponent<ClassEggOchki>()},
        {"egg/varezhka", o->findChild("egg/varezhka") &&
                             o->findChild("egg/varezhka")->getComponent<ClassVarezhki>()},
        {"egg/varezhkaL", o->findChild("egg/varezhkaL") &&
                              o->findChild("egg/varezhkaL")->getComponent<ClassVarezhkiL>()},
        {"egg/nos", o->findChild("egg/nos") && o->findChild("egg/nos")->getComponent<ClassNos>()},
    };
    // A non-fatal check, so one run names every piece that is absent.
    for (const Piece& piece : pieces)
        EXPECT_TRUE(piece.ok) << piece.path;
    physicsSteps(2);
    EXPECT_EQ(o->findChild("egg/telo")->getComponent<ClassPartEgg>()->piggyParent.get(), p);
}

// One piggy serves all cases, each adding its own piece under the egg holder. The clip's real
// length sets how many frames are stepped through, and each step checks both the number shown and
// the picture on disk.
TEST_F(PiggyAssets, CostumeClipsHaveEveryFrameAndEachFrameHasItsPicture) {
    struct ClipCase {
        const char* clip;
        const char* folder; // sprite path prefix under Sprites/Piggy
        // A lower bound only: a longer clip passes, provided its extra frames have pictures too.
        int minFrames;
    };
    // The clip name also picks the controller, while the pictures may be named differently: frame
    // 3 of hatFrames needs shapka/shapka_3.svg.
    const std::vector<ClipCase> cases = {
        {"telo", "telo/telo", 21},
        {"hatFrames", "shapka/shapka", 21},
        {"ochkiFrames", "ochki/ochki", 21},
        {"varezhkaFrames", "varezhka/varezhka", 21},
        {"varezhkaFramesL", "varezhka/varezhkaL", 21},
        {"glaza", "glaza/glaza", 5},
        {"rot", "rot/rot", 5},
        {"nosFrames", "nos/nos", 2},
    };
    makeWorld();
    ClassPiggyAnimation& p = piggy();
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.clip);
        auto& piece = part<ClassBaseAnimation>(p.gameObject(), c.clip);
        frames(1);
        // Adding a half before the cast rounds to the nearest whole frame. A length of 20.9999
        // becomes 21.4999 and then 21, where a bare cast would give 20 and skip the last frame.
        int length = static_cast<int>(piece.getAnimLengh(c.clip) + 0.5f);
        EXPECT_GE(length, c.minFrames);
        for (int n = 1; n <= length; ++n) {
            // The sprite is read straight afterwards with no world frame between, so gotoAndStop
            // must change the picture at once.
            piece.gotoAndStop(c.clip, n);
            EXPECT_EQ(shownFrame(piece.gameObject()), n);
            std::string file = std::string(TRUFFLO_DATA_DIR) + "/resources/Sprites/Piggy/" +
                               c.folder + "_" + std::to_string(n) + ".svg";
            EXPECT_TRUE(std::filesystem::exists(file)) << file;
        }
    }
}

// Every case gets a new world, piggy and recorder, so neither recorded calls nor a running
// animation carry over into the next.
TEST_F(PiggyAssets, EveryAnimationHasAStateAndItsClipCallsBackAsExpected) {
    struct CallCase {
        std::string anim;
        std::string call; // "stopAnim": the animation ends through the base's stop
    };
    std::vector<CallCase> cases;
    for (const char* idle :
         {"static", "morganie", "uho1", "uho2", "hru", "hruhru", "lookUp", "glazaUp", "ispugOver"})
        cases.push_back({idle, "stopAnim"});
    // Both ispug and ispugGo report through the same call, so the recorded name alone does not
    // tell which of them was played.
    cases.insert(cases.end(), {{"eating", "stopEating"},
                               {"uzhas", "animUzhasOver"},
                               {"bol", "animBolOver"},
                               {"krik", "startAnimKrik"},
                               {"ispug", "testAnimIspugOver"},
                               {"ispugGo", "testAnimIspugOver"}});
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.anim);
        makeWorld();
        registerRecorder();
        ClassPiggyAnimation& p = piggy();
        p.isLockBaseAnim = true;
        // The recorder shares the piggy's object with the animator, where the clip's calls by name
        // can find it.
        auto* recorder = p.gameObject().addComponent<CallRecorder>();
        frames(1);
        for (const std::string& name : kRepertoire)
            EXPECT_TRUE(p.anim->hasState(name)) << name;
        p.timerAnimEating = 2;
        p.playAnim(c.anim);
        // At most 40 rounds of 30 frames, which is 1200 frames or 20 seconds of world time; the
        // loop leaves at the first round that finds the piggy stopped.
        if (c.anim == "uho1" || c.anim == "uho2") {
            // The twitch may start again on its stop; it ends within a few repeats.
            for (int i = 0; i < 40 && p.isPlaying; ++i)
                frames(30);
        } else {
            // At 60 frames a second, 150 frames are exactly that limit. A clip made longer needs a
            // larger count here, or its closing call is not reached.
            frames(150); // every clip is shorter than 2.5 s
        }
        // An animation that ends by itself must clear both the flag and the name, and must not
        // reach any of the level piggy's call-backs.
        if (c.call == "stopAnim") {
            EXPECT_FALSE(p.isPlaying);
            EXPECT_EQ(p.nameAnimPlaing, "");
            EXPECT_TRUE(recorder->calls.empty());
        } else {
            // Fatal on purpose, because front() on an empty vector is undefined.
            ASSERT_FALSE(recorder->calls.empty());
            EXPECT_EQ(recorder->calls.front(), c.call);
            EXPECT_TRUE(p.isPlaying); // the level piggy decides what comes next
        }
    }
}
