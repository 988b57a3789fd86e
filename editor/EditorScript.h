#pragma once
// The editor's command file: one command a line, run one a frame through the same edits as the
// mouse makes, so a level can be built, played, proven and saved without a hand on the mouse
// ('#' starts a comment). Document commands:
//   place PREFAB NAME X Y          rock NAME X1 Y1 X2 Y2 ...   (point by point, closed for you)
//   move NAME X Y                  rotate NAME DEGREES         scale NAME SX [SY]
//   set NAME KEY JSON              unset NAME KEY              delete NAME
//   point NAME add|move I X Y      point NAME delete I         undo
// Window commands: select NAME, save, save-replay (the proof's win), play, stop, wait FRAMES,
// wait-proof (until the proof of the level as it is now is in), expect-proven, screenshot FILE,
// quit.

#include <optional>
#include <string>
#include <vector>

#include "editor/EditHistory.h"
#include "editor/LevelDocument.h"

namespace editor {

struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<std::string> args;
};

// Reads a command file's text; nullopt and "line N: ..." on an unknown verb or a wrong count
// of arguments.
std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error);

// True for the commands that change the document.
bool isDocumentCommand(const ScriptCommand& c);
// Runs a document command on `history`'s document (recording it for undo); false and `error`
// when it names no object, a number does not read, or the edit is refused.
bool applyDocumentCommand(EditHistory& history, const ScriptCommand& c, std::string& error);

} // namespace editor
