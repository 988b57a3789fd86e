// Undo and redo of the editor's actions: a drag is one action, a click that changed nothing is
// none, a new action drops what could be redone.

#include <gtest/gtest.h>

#include "editor/EditHistory.h"

namespace {

TEST(EditHistory, ActionsUndoAndRedoWhole) {
    editor::EditHistory h(editor::LevelDocument::blank("Prefabs/Level/Summer"));
    const int peg = h.edit().add("Prefabs/Anchors/Peg", "peg", {0, 0});
    const editor::LevelDocument placed = h.doc();

    h.edit(); // a drag: many moves, one action
    for (int k = 1; k <= 5; ++k)
        h.current().setPosition(peg, {0.1f * k, 0});
    h.dropIfUnchanged();
    h.edit(); // a click: nothing changed, no action
    h.dropIfUnchanged();
    EXPECT_TRUE(h.undo());
    EXPECT_TRUE(h.doc() == placed);
    EXPECT_TRUE(h.redo());
    EXPECT_FLOAT_EQ(h.doc().position(peg).x, 0.5f);

    // A widget's first change comes before it says it is active: the action starts from the
    // document as it was.
    const editor::LevelDocument before = h.doc();
    h.current().setRotation(peg, 10);
    h.edit(before);
    h.current().setRotation(peg, 20);
    EXPECT_TRUE(h.undo());
    EXPECT_TRUE(h.doc() == before);
    EXPECT_TRUE(h.canRedo());
    h.edit().remove(peg); // a new action: the undone one cannot come back
    EXPECT_FALSE(h.canRedo());
    EXPECT_TRUE(h.undo());
    EXPECT_TRUE(h.undo());
    EXPECT_TRUE(h.undo());
    EXPECT_EQ(h.doc().count(), 1);
    EXPECT_FALSE(h.undo());
}

} // namespace
