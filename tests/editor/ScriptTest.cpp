// The editor's command file: what it refuses when read, and its edits on a document.

#include <gtest/gtest.h>

#include "editor/EditorScript.h"

namespace {

// Script text is parsed as a whole first, then its commands are applied one by one to the history
// of a blank winter level. Commands that do not act on the document are skipped, and the first
// that fails ends the run. The flag becomes true only after the last command, so both early
// returns report failure, with the reason in the error string.
editor::EditHistory run(const std::string& text, std::string& error, bool& ok) {
    editor::EditHistory h(editor::LevelDocument::blank("Prefabs/Level/Winter"));
    ok = false;
    auto commands = editor::parseScript(text, error);
    if (!commands)
        return h;
    for (const auto& c : *commands)
        if (editor::isDocumentCommand(c) && !editor::applyDocumentCommand(h, c, error))
            return h;
    ok = true;
    return h;
}

TEST(EditorScript, RefusesUnknownCommandsAndWrongCounts) {
    // One bad line refuses the whole script, even after a good one. Comments and blank lines count
    // towards the line number, and the object's name counts as an argument: hill with seven
    // coordinates makes eight.
    const std::pair<const char*, const char*> cases[] = {
        {"place Prefabs/Piggy piggy 1 2\nfly away", "line 2: unknown command 'fly'"},
        {"move piggy 1", "line 1: 'move' with 2 arguments"},
        {"# a comment\n\nrock hill 0 0 1 0 1", "line 3: 'rock' with 6 arguments"},
        {"rock hill 0 0 1 0 1 1 2", "line 1: 'rock' with 8 arguments"}, // an odd coordinate
    };
    for (const auto& [text, why] : cases) {
        std::string error;
        EXPECT_FALSE(editor::parseScript(text, error)) << text;
        EXPECT_EQ(error, why);
    }
}

TEST(EditorScript, BuildsALevelPointByPoint) {
    std::string error;
    bool ok = false;
    // The hill starts with four corners. The added point goes in after corner 1 and becomes corner
    // 2, moving corner 0 takes the closing point with it, and deleting corner 4 removes the
    // original last one at (-2, -4.7).
    editor::EditHistory h = run("place Prefabs/Piggy piggy -4 -1\n"
                                "rock hill -7.9 -4.7 -7.9 -2 -2 -2 -2 -4.7\n"
                                "point hill add 1 -5 -1.8\n"
                                "point hill move 0 -7.9 -4.6\n"
                                "point hill delete 4\n"
                                "set piggy ClassPiggy.isNoForeSelect true\n"
                                "set piggy hat/@active {\"x\": [1, 2]}\n"
                                "rotate piggy 10\n"
                                "scale piggy 2\n"
                                "move piggy -4.5 -1.25\n",
                                error, ok);
    ASSERT_TRUE(ok) << error;
    const editor::LevelDocument& d = h.doc();
    const int hill = d.find("hill"), piggy = d.find("piggy");
    ASSERT_GE(hill, 0);
    EXPECT_EQ(d.prefab(hill), "Prefabs/Fons/Winter/terrain"); // the level base's season
    const auto pts = d.outline(hill);
    ASSERT_EQ(pts.size(), 5u); // four corners, closed: one added, one deleted
    EXPECT_EQ(pts[2].x, -5);
    EXPECT_EQ(pts.back().y, -4.6f);
    EXPECT_EQ(d.position(piggy).x, -4.5f);
    EXPECT_EQ(d.scale(piggy).x, 2);
    // The value given to set contains spaces, so this also shows that the rest of the line is read
    // as one JSON value.
    EXPECT_EQ(d.overrides(piggy)["hat/@active"]["x"][1], 2);
    // Each command is one undo step.
    editor::EditHistory back = h;
    for (int k = 0; k < 2; ++k) // the move and the scale
        back.undo();
    // The rotation was set before the two undone commands, so it stays while the scale returns to
    // 1.
    EXPECT_EQ(back.doc().rotation(back.doc().find("piggy")), 10);
    EXPECT_EQ(back.doc().scale(back.doc().find("piggy")).x, 1);
}

TEST(EditorScript, RefusesBadEdits) {
    // Rocks are checked after each edit too: moving corner 1 of the square to (-1, 1) makes an
    // edge cross the left side, and a triangle may not lose a corner.
    const std::pair<const char*, const char*> cases[] = {
        {"rock bow 0 0 2 2 2 0 0 2", "line 1: rock 'bow': "},
        {"rock hill 0 0 2 0 2 2 0 2\npoint hill move 1 -1 1", "line 2: rock 'hill': "},
        {"rock hill 0 0 2 0 2 2\npoint hill delete 0", "line 2: point: 'delete' refused"},
        {"move nobody 1 1", "line 1: no object named 'nobody'"},
        {"place Prefabs/Piggy p 1 x", "line 1: 'x' is not a number"},
        {"place Prefabs/Piggy p 1 1\nplace Prefabs/Piggy p 2 2", "line 2: an object is named 'p'"},
        {"place Prefabs/Piggy p 1 1\nset p ClassPiggy.x {oops", "line 2: the value is not JSON"},
        {"undo", "line 1: nothing to undo"},
    };
    for (const auto& [text, why] : cases) {
        std::string error;
        // Starts as true so that the check below depends on run having cleared it.
        bool ok = true;
        run(text, error, ok);
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(error.rfind(why, 0), 0u) << text << " -> " << error;
    }
}

} // namespace
