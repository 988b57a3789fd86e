#pragma once
// The level editor's window: the edit view with the prefab list, the object list, the
// inspector and the proof panel (Dear ImGui over the game's SDL renderer), and Play, which runs
// the level in the same window through the game's own world until Stop. The game's platform
// still reads the window's events (the world's input while playing); ImGui sees them too
// through an SDL event watch.

#include <filesystem>
#include <memory>
#include <string>

#include "editor/ProofJob.h"

struct SDL_Window;

namespace engine {
class Platform;
class RenderDevice;
class World;
} // namespace engine

namespace editor {

struct EditorOptions {
    int level = 1;
    std::filesystem::path file;       // the level file read and saved
    std::filesystem::path replayFile; // where "Save replay" writes the proof's win
    std::filesystem::path resources;  // data/resources: the prefab list
    std::string basePrefab;           // the season's level prefab, for a new level
    std::filesystem::path script;     // a command file to run (EditorScript.h); empty: none
    std::filesystem::path playDir;    // scratch folder for the played scene
    double stillSeconds = 0.8;        // the level still this long before a proof starts
};

class EditorWindow {
public:
    EditorWindow(engine::World& world, engine::Platform& platform, engine::RenderDevice& device,
                 SDL_Window* window, ProofRunner& runner, EditorOptions options);
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // False with `error` when the level file exists but is not a scene.
    bool open(std::string& error);
    // The window's loop until it is closed (or the script quits); the exit code: 0, or 1 when
    // a script command failed or expect-proven did not hold.
    int run();

private:
    struct State;
    std::unique_ptr<State> s_;
};

} // namespace editor
