// Costume pieces: the frame each piece shows for the worn costume and the piggy's wardrobe
// number, the eyes' and mouth's fold onto five variants, the hat alternation with the default
// costume, the menu piggy's hidden hat, and the nose.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PiggyWorld.h"
#include "menus/ClassPiggy2.h"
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

// Dresses piggies in a costume, lets two physics steps pass and compares the frames their pieces
// show. Most pieces take the costume's base frame plus the piggy's numID_ForWardRobe; eyes and
// mouth fold that onto 1 to 5, and the nose ignores it. Two static members are shared between
// piggies: ClassEggShapka::Ii counts hats and drives the alternation of default hats, so tests
// that depend on it set it to 0, and ClassPartEgg::ArrPartEgg lists the living pieces. The costume
// is put on before the piggy is made.
class CostumeParts : public PiggyWorld {
protected:
    // The order is fixed, because tests reach the pieces by index: 1 and 2 are the ones that show
    // folded frames.
    struct Dressed {
        ClassPiggyAnimation* piggy;
        std::vector<ClassPartEgg*> pieces; // body, eyes, mouth, glasses, mittens R and L, hat
    };

    Dressed dressedPiggy() {
        ClassPiggyAnimation& p = piggy();
        // Holds back the idle cycle, so it starts no animation while frames are compared.
        p.isLockBaseAnim = true;
        engine::GameObject& o = p.gameObject();
        return {&p,
                {&part<ClassTeloEgg>(o, "telo"), &part<ClassEggGlaza>(o, "glaza"),
                 &part<ClassEggRot>(o, "rot"), &part<ClassEggOchki>(o, "ochkiFrames"),
                 &part<ClassVarezhki>(o, "varezhkaFrames"),
                 &part<ClassVarezhkiL>(o, "varezhkaFramesL"),
                 &part<ClassEggShapka>(o, "hatFrames")}};
    }
};

// costumeFrame is base plus number, with bases SUMMER 2, AUTUMN 6, WINTER 10, WIKING 14 and PIRATE
// 18. faceFrame folds it onto five: WINTER with number 3 gives 13, and (13 - 1) % 5 + 1 = 3. With
// DEFAULT, GOLDEN or nothing saved the cases expect 1, without the number added.
struct FrameCase {
    const char* costume; // nullptr: nothing saved
    int number;
    int costumeFrame; // body, glasses, mittens, hat
    int faceFrame;    // eyes and mouth
};

} // namespace

TEST_F(CostumeParts, EachPieceShowsTheFrameOfTheCostumeAndWardrobeNumber) {
    const std::vector<FrameCase> cases = {
        {nullptr, 2, 1, 1},   {"DEFAULT", 3, 1, 1}, {"GOLDEN", 1, 1, 1},  {"SUMMER", 0, 2, 2},
        {"SUMMER", 3, 5, 5},  {"AUTUMN", 1, 7, 2},  {"WINTER", 3, 13, 3}, {"WIKING", 2, 16, 1},
        {"PIRATE", 0, 18, 3}, {"PIRATE", 1, 19, 4}, {"PIRATE", 2, 20, 5}, {"PIRATE", 3, 21, 1},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::string(c.costume ? c.costume : "(none)") + " " +
                     std::to_string(c.number));
        makeWorld();
        if (c.costume)
            wear(c.costume);
        Dressed d = dressedPiggy();
        physicsSteps(2);
        // The two steps already chose frames for the number handed out at start, and counted the
        // hat. The pieces have to choose again for the case's own number.
        d.piggy->numID_ForWardRobe = c.number;
        ClassEggShapka::Ii = 0; // the first hat of a level shows its costume frame
        for (ClassPartEgg* piece : d.pieces)
            piece->setNeedFrame();
        for (size_t i = 0; i < d.pieces.size(); ++i) {
            bool face = i == 1 || i == 2;
            EXPECT_EQ(shownFrame(d.pieces[i]->gameObject()), face ? c.faceFrame : c.costumeFrame)
                << d.pieces[i]->nameAnim;
            // realFrame keeps the frame before the fold: PIRATE with number 3 has 21 here, while
            // its eyes show 1.
            EXPECT_EQ(d.pieces[i]->realFrame, c.costumeFrame) << d.pieces[i]->nameAnim;
        }
    }
}

TEST_F(CostumeParts, PiecesChooseTheirFrameOneStepAfterTheirPiggyStarted) {
    makeWorld();
    wear("WINTER");
    Dressed d = dressedPiggy();
    // The piggy gets its number in the first step and the pieces read it in the next, so one step
    // would be too few.
    physicsSteps(2);
    int number = d.piggy->numID_ForWardRobe;
    EXPECT_EQ(shownFrame(d.pieces[0]->gameObject()), 10 + number);
    EXPECT_EQ(shownFrame(d.pieces[1]->gameObject()), ClassPartEgg::foldOnFive(10 + number));
    EXPECT_EQ(d.pieces[0]->piggyParent.get(), d.piggy);
    EXPECT_EQ(ClassPartEgg::ArrPartEgg.size(), d.pieces.size());
    world->destroy(&d.pieces[0]->gameObject());
    // The destroyed piece has left the static list once a frame has run.
    frames(1);
    EXPECT_EQ(ClassPartEgg::ArrPartEgg.size(), d.pieces.size() - 1);
}

TEST_F(CostumeParts, DefaultHatsAlternateWithTheLastFrameAndCostumeHatsDoNot) {
    for (const char* costume : {"DEFAULT", "WIKING"}) {
        SCOPED_TRACE(costume);
        makeWorld();
        wear(costume);
        ClassEggShapka::Ii = 0;
        std::vector<ClassEggShapka*> hats;
        std::vector<ClassPiggyAnimation*> piggies;
        for (int i = 0; i < 4; ++i) {
            ClassPiggyAnimation& p = piggy();
            piggies.push_back(&p);
            hats.push_back(&part<ClassEggShapka>(p.gameObject(), "hatFrames"));
        }
        physicsSteps(2);
        EXPECT_EQ(ClassEggShapka::Ii, 4);
        // The length is a float; adding 0.5 before the cast rounds it to the nearest whole frame,
        // so 20.9999 gives 21 and not 20.
        int last = static_cast<int>(hats[0]->getAnimLengh("hatFrames") + 0.5f);
        EXPECT_GE(last, 21);
        for (size_t i = 0; i < hats.size(); ++i) {
            // Hats count in order of creation: under DEFAULT hats 0 and 2 show frame 1, hats 1 and
            // 3 the last one. Under WIKING it is 14 plus the piggy's number.
            int expected = std::string(costume) == "DEFAULT"
                               ? (i % 2 == 0 ? 1 : last)
                               : ClassPartEgg::baseFrameOf(costume) + piggies[i]->numID_ForWardRobe;
            EXPECT_EQ(shownFrame(hats[i]->gameObject()), expected) << i;
            EXPECT_TRUE(hats[i]->gameObject().activeSelf());
        }
    }
}

TEST_F(CostumeParts, MenuPiggyWearsNoHatWithTheDefaultCostumeOnly) {
    for (const char* costume : {"DEFAULT", "SUMMER"}) {
        SCOPED_TRACE(costume);
        makeWorld();
        wear(costume);
        ClassEggShapka::Ii = 0;                        // a new level
        // The menu piggy is made first: under DEFAULT, if its hidden hat were counted, the level
        // hat would come second and Ii would end at 2.
        ClassPiggy2& menuPiggy = piggy<ClassPiggy2>(); // the hat knows it by its type
        ClassEggShapka& menuHat = part<ClassEggShapka>(menuPiggy.gameObject(), "hatFrames");
        ClassPiggyAnimation& levelPiggy = piggy();
        ClassEggShapka& levelHat = part<ClassEggShapka>(levelPiggy.gameObject(), "hatFrames");
        physicsSteps(2);
        bool isDefault = std::string(costume) == "DEFAULT";
        EXPECT_TRUE(menuHat.isHideHatIfDefoultWardrobe);
        EXPECT_FALSE(levelHat.isHideHatIfDefoultWardrobe);
        EXPECT_EQ(menuHat.gameObject().activeSelf(), !isDefault);
        EXPECT_TRUE(levelHat.gameObject().activeSelf());
        // A hidden hat does not count in the alternation.
        EXPECT_EQ(ClassEggShapka::Ii, isDefault ? 1 : 2);
    }
}

TEST_F(CostumeParts, NoseShowsItsSecondFrameWhateverTheCostume) {
    for (const char* costume : {"DEFAULT", "PIRATE"}) {
        makeWorld();
        wear(costume);
        ClassPiggyAnimation& p = piggy();
        ClassNos& nose = part<ClassNos>(p.gameObject(), "nosFrames");
        physicsSteps(2);
        // PIRATE puts the body on frame 18 or higher, yet the nose stays on 2.
        EXPECT_EQ(shownFrame(nose.gameObject()), 2) << costume;
    }
}
