#pragma once
// Undo and redo of the editor's actions: the document before each one.

#include <vector>

#include "editor/LevelDocument.h"

namespace editor {

class EditHistory {
public:
    explicit EditHistory(LevelDocument doc) : doc_(std::move(doc)) {}

    const LevelDocument& doc() const { return doc_; }
    // The document to change; call before every action (once for a whole drag).
    LevelDocument& edit() {
        undo_.push_back(doc_);
        redo_.clear();
        return doc_;
    }
    // Begins an action whose first change is already made: `before` is the document before it
    // (a widget reports that it is being changed only with its first change).
    LevelDocument& edit(LevelDocument before) {
        undo_.push_back(std::move(before));
        redo_.clear();
        return doc_;
    }
    // Changes within the action already begun (the moves of a drag).
    LevelDocument& current() { return doc_; }
    // Drops the last begun action when it changed nothing (a click without a drag).
    void dropIfUnchanged() {
        if (!undo_.empty() && undo_.back() == doc_)
            undo_.pop_back();
    }
    bool undo() { return step(undo_, redo_); }
    bool redo() { return step(redo_, undo_); }
    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }

private:
    bool step(std::vector<LevelDocument>& from, std::vector<LevelDocument>& to) {
        if (from.empty())
            return false;
        to.push_back(std::move(doc_));
        doc_ = std::move(from.back());
        from.pop_back();
        return true;
    }

    LevelDocument doc_;
    std::vector<LevelDocument> undo_, redo_;
};

} // namespace editor
