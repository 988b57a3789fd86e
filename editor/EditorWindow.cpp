/*
 * Runs the level editor's window. Each frame of EditorWindow::run pumps events, takes keys and
 * mouse, draws the view and the ImGui panels, tells the proof job when the document's text has
 * changed, and then runs at most one command of the script. The document lives in an EditHistory:
 * history.edit() opens an undo step, and doc() gives the same document for changes within a step
 * already open. Play writes the document to a separate folder and loads it into the game world
 * from there, so the edit itself stays as it was. open() loads the level and the script and has to
 * come before run().
 */
#include "editor/EditorWindow.h"

#include <SDL.h>
#include <algorithm>
#include <backends/imgui_impl_sdl.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <map>
#include <sstream>

#include "editor/EditHistory.h"
#include "editor/EditorScript.h"
#include "editor/ImGuiSdlRenderer.h"
#include "editor/LevelView.h"
#include "editor/Outline.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderDevice.h"

namespace editor {

namespace {

// Widths in pixels; the view gets what the two panels leave between them.
constexpr float kLeftPanel = 270, kRightPanel = 340;
// How near the pointer must be to a corner or an edge. It is in pixels and is divided by the
// view's scale at use, so the reach on screen is the same at any scale.
constexpr float kHandlePixels = 9;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kPi = 3.14159265f;
constexpr const char* kBlankScene = "EditorBlank";

// Place goes back to Select after one object; DrawRock stays until the rock is accepted or Escape
// is pressed.
enum class Tool { Select, Place, DrawRock };
// What the held mouse button is doing to the selected object; None while no drag is under way.
enum class Drag { None, Move, Rotate, Corner };

// The pointer as the window's motion events last placed it (ImGui's backend asks X for the
// global pointer, whose cached value misses synthetic motion while a button is held).
bool pointerSeen = false;
ImVec2 pointer;

// The keys pressed since the last frame, with the modifiers held: this ImGui keeps only whether a
// key is down at each frame, which misses a press and release within one frame.
struct KeyPress {
    SDL_Scancode key;
    uint16_t mod;
};
// Filled by watchEvents, read by pressed() and emptied by run() once a frame, after the keys have
// been handled.
std::vector<KeyPress> keysPressed;

// SDL calls an event watch as each event is queued, so ImGui and the two records above get every
// event whoever polls the queue. Key repeats are left out, so a held Ctrl+Z undoes once. SDL
// ignores a watch's return value.
int watchEvents(void*, SDL_Event* e) {
    ImGui_ImplSDL2_ProcessEvent(e);
    if (e->type == SDL_KEYDOWN && !e->key.repeat)
        keysPressed.push_back({e->key.keysym.scancode, e->key.keysym.mod});
    if (e->type == SDL_MOUSEMOTION) {
        pointerSeen = true;
        pointer = {static_cast<float>(e->motion.x), static_cast<float>(e->motion.y)};
    }
    return 0;
}

// The placeable prefabs, sorted and named as the documents name them: relative to the resources
// folder and without the extension, so "Prefabs/A/b.json" is listed as "Prefabs/A/b".
std::vector<std::string> listPrefabs(const std::filesystem::path& resources) {
    std::vector<std::string> out;
    const std::filesystem::path root = resources / "Prefabs";
    std::error_code ec;
    // With the error_code overloads a missing folder or a failed step ends the walk, and the names
    // found so far are kept.
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json")
            continue;
        std::string rel = std::filesystem::relative(it->path(), resources).generic_string();
        // 5 is the length of ".json", which the test above has made sure of.
        rel = rel.substr(0, rel.size() - 5);
        // The level bases and the menus' and selector's parts are not placed in a level.
        if (rel.rfind("Prefabs/Level/", 0) == 0 || rel.rfind("Prefabs/Menu/", 0) == 0 ||
            rel.rfind("Prefabs/Selector/", 0) == 0)
            continue;
        out.push_back(rel);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Whether `key` was pressed since the last frame, with Ctrl held when `ctrl` (and Shift so or
// not as `shift` says, when given).
bool pressed(SDL_Scancode key, bool ctrl = false, int shift = -1) {
    // Ctrl must match both ways: asked without it, a press with Ctrl held does not count, so
    // Ctrl+F5 does not start play.
    for (const KeyPress& k : keysPressed)
        if (k.key == key && ((k.mod & KMOD_CTRL) != 0) == ctrl &&
            (shift < 0 || ((k.mod & KMOD_SHIFT) != 0) == (shift == 1)))
            return true;
    return false;
}

// 1.234 x 20 is 24.68, which rounds to 25 and gives 1.25.
float snap(float v) {
    return std::round(v * 20.0f) / 20.0f; // 0.05 units
}

} // namespace

// Everything the window keeps between frames. The world, platform, device and runner are held by
// reference, so they must outlive the window.
struct EditorWindow::State {
    engine::World& world;
    engine::Platform& platform;
    engine::RenderDevice& device;
    SDL_Window* window;
    ProofRunner& runner;
    EditorOptions options;
    EditHistory history{LevelDocument{}};
    ProofJob job;
    std::unique_ptr<ImGuiSdlRenderer> renderer;
    std::vector<std::string> prefabs;

    // An index into the document, -1 for none. Undo, redo and deletion can leave it past the end,
    // so it is checked against the count before use.
    int selected = -1;
    Tool tool = Tool::Select;
    std::string placing;     // the prefab of the Place tool
    outline::Points drawing; // corners of the rock being drawn
    bool editPoints = true;
    Drag drag = Drag::None;
    engine::Vec2 grab; // pointer minus the object's position at the drag's start
    // In degrees: the pointer's direction from the object and the object's own rotation, both as
    // the drag began. The turn is worked out from these two rather than added up frame by frame.
    float grabAngle = 0, startRotation = 0;
    // The corner being dragged; it has a meaning only during Drag::Corner.
    int corner = -1;
    bool playing = false;
    double lastFrame = 0;
    std::string status;
    std::string newKey, newValue;
    // The override fields' texts (edits not yet applied) and the values they were made from: a
    // value changed under a field (by undo) replaces its text.
    std::map<std::string, std::pair<std::string, std::string>> overrideText;
    // The name field's text, which may differ from the document's name while it is being typed.
    std::string nameText;
    int nameFor = -1;   // the object the name field shows ...
    std::string nameOf; // ... and its name then
    // The document's text at the end of the last frame; a difference means an edit and is passed
    // on to the proof job.
    std::string lastText;
    std::string savedText; // the level as last read or saved; empty for a new level
    std::string shownTitle;
    // Set when a close is held back for unsaved edits and cleared by the next edit, so that a
    // later close asks again.
    bool warnedUnsaved = false;

    std::vector<ScriptCommand> script;
    // The next command to run, and below it the frames a `wait` still has to let pass.
    size_t scriptAt = 0;
    int waitFrames = 0;
    // Becomes 1 when a script command fails; run() returns it.
    int exitCode = 0;
    bool quit = false;

    State(engine::World& w, engine::Platform& p, engine::RenderDevice& d, SDL_Window* win,
          ProofRunner& r, EditorOptions o)
        : world(w), platform(p), device(d), window(win), runner(r), options(std::move(o)),
          job(r, options.level, options.stillSeconds) {}

    // Changes made through this open no undo step. Call history.edit() first, or record the step
    // with trackItem as the inspector's drag fields do.
    LevelDocument& doc() { return history.current(); }
    // Fits the view between the side panels, from 30 pixels below the top down to the status bar's
    // 24.
    ViewMap view() const {
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        return ViewMap::fit({kLeftPanel, 30}, {size.x - kRightPanel, size.y - 24});
    }

    void say(const std::string& text) { status = text; }

    bool save() {
        std::error_code ec;
        // A bare file name has an empty parent path and needs no folder. A folder that could not
        // be made shows up as the failed save below.
        if (!options.file.parent_path().empty())
            std::filesystem::create_directories(options.file.parent_path(), ec);
        std::string error;
        if (!history.doc().save(options.file, error)) {
            say("not saved: " + error);
            return false;
        }
        say("saved " + options.file.string());
        // run() compares the document with this text, so the title's star goes away and closing no
        // longer asks.
        savedText = history.doc().compactText();
        return true;
    }

    // The window's title: the level, its file, and a star while there are unsaved edits.
    void title(const std::string& text) {
        const std::string t = "Trufflo editor: level " + std::to_string(options.level) + " (" +
                              options.file.filename().string() + ")" +
                              (text == savedText ? "" : " *");
        // Called every frame, but SDL is given the title only when it differs from the one shown.
        if (t != shownTitle && window) {
            SDL_SetWindowTitle(window, t.c_str());
            shownTitle = t;
        }
    }

    bool saveReplay() {
        const auto& r = job.result();
        // A proof made before the last edit belongs to another level, so its replay is refused
        // too.
        if (!r || job.stale() || !r->proven()) {
            say("no current proof to save a replay of");
            return false;
        }
        std::error_code ec;
        std::filesystem::create_directories(options.replayFile.parent_path(), ec);
        std::ofstream(options.replayFile) << r->replay;
        say("wrote the replay " + options.replayFile.string());
        return true;
    }

    // Plays the document as it stands, unsaved edits included: it is written to the play folder
    // under the level's scene name, and the level's own file is not touched.
    void play() {
        if (playing)
            return;
        std::error_code ec;
        std::filesystem::create_directories(options.playDir, ec);
        const std::string name = "Level_" + std::to_string(options.level);
        std::ofstream(options.playDir / (name + ".json")) << history.doc().compactText();
        // The empty scene that stop() loads to clear the game away.
        std::ofstream(options.playDir / (std::string(kBlankScene) + ".json"))
            << "{\"objects\": []}\n";
        world.scenes().setSceneFolder(options.playDir);
        playing = world.loadSceneNow(name);
        say(playing ? "playing: Stop (or Escape) returns to the edit" : "the level does not load");
        // Starts the clock after the loading, so the load time does not go into the first step of
        // play.
        lastFrame = platform.now();
    }

    // Only the world changes; the history was not part of the play. It does nothing when no play
    // is on, so run() can call it at the end without asking.
    void stop() {
        if (!playing)
            return;
        world.loadSceneNow(kBlankScene);
        playing = false;
        say("stopped: the edit is as it was");
    }

    // --- the view ---

    engine::Vec2 toLocal(int i, engine::Vec2 w) {
        // The inverse of worldCorners: shift, turn back, then divide by the scale. For an object
        // at (1, 0) turned by 90 degrees with scale 2, the world point (1, 2) is (0, 2) after the
        // shift, (2, 0) after the turn and (1, 0) in the object's own units.
        const engine::Vec2 p = doc().position(i), s = doc().scale(i);
        const float a = -doc().rotation(i) * kPi / 180.0f, c = std::cos(a), sn = std::sin(a);
        const float x = w.x - p.x, y = w.y - p.y;
        // A zero scale is taken as 1 here, which avoids a division by zero.
        return {(c * x - sn * y) / (s.x == 0 ? 1 : s.x), (sn * x + c * y) / (s.y == 0 ? 1 : s.y)};
    }

    // The outline as it lies in the level: each point is scaled, then turned, then shifted. Hit
    // tests use these points, while edits are stored in the object's own units through toLocal.
    outline::Points worldCorners(int i) {
        outline::Points out;
        const engine::Vec2 p = doc().position(i), s = doc().scale(i);
        const float a = doc().rotation(i) * kPi / 180.0f, c = std::cos(a), sn = std::sin(a);
        for (engine::Vec2 q : doc().outline(i))
            out.push_back(
                {p.x + c * q.x * s.x - sn * q.y * s.y, p.y + sn * q.x * s.x + c * q.y * s.y});
        return out;
    }

    // The mouse in the view, by precedence: a drag under way, then the Place and DrawRock tools,
    // then corners and edges of the selected rock, and last picking an object. Each stage returns
    // once it has used the input, so one press does one thing.
    void viewInput(const ViewMap& m) {
        ImGuiIO& io = ImGui::GetIO();
        const engine::Vec2 at = m.toWorld(io.MousePos);
        // In world units: at 45 pixels a unit the 9 pixels are 0.2.
        const float handle = kHandlePixels / m.scale;
        const bool inView =
            io.MousePos.x > kLeftPanel && io.MousePos.x < io.DisplaySize.x - kRightPanel;
        // Comes before the panel test below, so a drag goes on when the pointer strays over a
        // panel.
        if (drag != Drag::None) {
            if (!ImGui::IsMouseDown(ImGuiMouseButton_Left) &&
                !ImGui::IsMouseDown(ImGuiMouseButton_Right)) {
                drag = Drag::None;
                // The undo step was opened at the press; a click that moved nothing takes it back.
                history.dropIfUnchanged();
                return;
            }
            // Delete or an undo can take the object away while the button is still held.
            if (selected < 0 || selected >= doc().count())
                return;
            if (!ImGui::IsMouseDragging(ImGuiMouseButton_Left, 2) &&
                !ImGui::IsMouseDragging(ImGuiMouseButton_Right, 2))
                return; // not moved yet: a click selects and changes nothing
            if (drag == Drag::Move) {
                // Subtracting the grab offset keeps the object from jumping its centre to the
                // pointer: at 1.00, grabbed at 1.30 and pulled to 1.52, it goes to 1.22 and snaps
                // to 1.20.
                const engine::Vec2 to{snap(at.x - grab.x), snap(at.y - grab.y)};
                const engine::Vec2 was = doc().position(selected);
                if (to.x != was.x || to.y != was.y) // a click alone leaves the entry as it was
                    doc().setPosition(selected, to);
            } else if (drag == Drag::Rotate) {
                const engine::Vec2 p = doc().position(selected);
                const float a = std::atan2(at.y - p.y, at.x - p.x) * 180.0f / kPi;
                // Whole degrees: from rotation 10, grabbed at 30 and pulled to 75.4, the sum is
                // 55.4 and the object turns to 55.
                doc().setRotation(selected, std::round(startRotation + a - grabAngle));
            } else if (drag == Drag::Corner) {
                outline::Points pts = doc().outline(selected);
                // The snap comes before the change to local units, so the corner lands on the
                // world's grid even when the rock is turned or scaled.
                const engine::Vec2 l = toLocal(selected, {snap(at.x), snap(at.y)});
                outline::moveCorner(pts, corner, l);
                doc().setOutline(selected, pts);
            }
            return;
        }
        if (io.WantCaptureMouse || !inView)
            return;
        const bool rock = selected >= 0 && doc().hasOutline(selected);
        if (tool == Tool::Place) {
            if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
                selected =
                    history.edit().add(placing, defaultNameFor(placing), {snap(at.x), snap(at.y)});
                tool = Tool::Select;
                say("placed " + doc().name(selected));
            }
            return;
        }
        if (tool == Tool::DrawRock) {
            if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
                // A click near the first corner closes the rock once there are three corners;
                // before that it adds one more.
                const bool closing = drawing.size() >= 3 &&
                                     std::hypot(at.x - drawing[0].x, at.y - drawing[0].y) <= handle;
                if (closing)
                    finishRock();
                else
                    drawing.push_back({snap(at.x), snap(at.y)});
            }
            return;
        }
        if (ImGui::IsMouseClicked(ImGuiMouseButton_Left)) {
            // Corners are tried before objects, so a handle can be grabbed even where another
            // object lies under it.
            if (rock && editPoints) {
                const outline::Points pts = worldCorners(selected);
                if (auto c = outline::cornerNear(pts, at, handle)) {
                    // Keeps the document from before the drag for undo; the moves that follow go
                    // through doc() and add no further steps.
                    history.edit();
                    drag = Drag::Corner;
                    corner = *c;
                    return;
                }
                // The new corner goes after the corner whose index edgeNear returned. A double
                // click away from the edges falls through to picking an object.
                if (ImGui::IsMouseDoubleClicked(ImGuiMouseButton_Left))
                    if (auto e = outline::edgeNear(pts, at, handle)) {
                        outline::Points local = doc().outline(selected);
                        outline::insertAfter(local, *e,
                                             toLocal(selected, {snap(at.x), snap(at.y)}));
                        history.edit().setOutline(selected, local);
                        say("corner added");
                        return;
                    }
            }
            // Over empty ground this gives a negative index, which clears the selection.
            selected = pickObject(doc(), at);
            if (selected >= 0) {
                const engine::Vec2 p = doc().position(selected);
                grab = {at.x - p.x, at.y - p.y};
                history.edit();
                drag = Drag::Move;
            }
        } else if (ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
            // The right button deletes when it is on a corner; anywhere else on an object it
            // starts a turn.
            if (rock && editPoints)
                if (auto c = outline::cornerNear(worldCorners(selected), at, handle)) {
                    // A copy, so a refused deletion changes nothing and opens no undo step.
                    outline::Points local = doc().outline(selected);
                    if (outline::deleteCorner(local, *c)) {
                        history.edit().setOutline(selected, local);
                        say("corner deleted");
                    } else {
                        say("a rock keeps three corners");
                    }
                    // Returns after a refusal as well, so that a press on a corner never starts a
                    // turn.
                    return;
                }
            selected = pickObject(doc(), at);
            if (selected >= 0) {
                const engine::Vec2 p = doc().position(selected);
                grabAngle = std::atan2(at.y - p.y, at.x - p.x) * 180.0f / kPi;
                startRotation = doc().rotation(selected);
                history.edit();
                drag = Drag::Rotate;
            }
        } else if (io.MouseWheel != 0 && selected >= 0 && pickObject(doc(), at) == selected) {
            // The wheel works only over the selected object. Each notch is an undo step of its
            // own, and down is the inverse of up: 2 goes to 2.2 and back to 2, apart from float
            // rounding.
            const engine::Vec2 s = doc().scale(selected);
            const float f = io.MouseWheel > 0 ? 1.1f : 1.0f / 1.1f;
            history.edit().setScale(selected, {s.x * f, s.y * f});
        }
    }

    // Closes and checks the drawn outline before touching the document. On a refusal the corners
    // and the tool stay as they are, so the drawing can go on.
    void finishRock() {
        const outline::Points pts = outline::closed(drawing);
        const RockOutlineReport r = outline::check(pts);
        if (!r.ok()) {
            say("rock refused: " + r.errors.front());
            return;
        }
        const std::string base = history.doc().count() ? history.doc().prefab(0) : "";
        const std::string season = base.substr(base.find_last_of('/') + 1);
        selected = history.edit().addRock("Prefabs/Fons/" + season + "/terrain", "rock", pts);
        drawing.clear();
        tool = Tool::Select;
        say("rock " + doc().name(selected) + " added");
    }

    void keys() {
        ImGuiIO& io = ImGui::GetIO();
        // While a text field has the keyboard, Delete and Ctrl+Z belong to the text, not to the
        // level.
        if (io.WantTextInput)
            return;
        if (pressed(SDL_SCANCODE_Z, true, 0))
            history.undo();
        if (pressed(SDL_SCANCODE_Z, true, 1) || pressed(SDL_SCANCODE_Y, true))
            history.redo();
        if (pressed(SDL_SCANCODE_S, true))
            save();
        if (pressed(SDL_SCANCODE_F5))
            play();
        // Escape leaves whatever is going on: it stops a play, drops a half-drawn rock and puts
        // the Select tool back.
        if (pressed(SDL_SCANCODE_ESCAPE)) {
            if (playing)
                stop();
            drawing.clear();
            tool = Tool::Select;
        }
        if (tool == Tool::DrawRock &&
            (pressed(SDL_SCANCODE_RETURN) || pressed(SDL_SCANCODE_KP_ENTER)))
            finishRock();
        if (!playing && selected >= 0 && pressed(SDL_SCANCODE_DELETE)) {
            history.edit().remove(selected);
            selected = -1;
        }
        // An undo or redo above may have shortened the list; the view and the panels run after
        // this and get a valid selection.
        if (selected >= doc().count())
            selected = -1;
    }

    // --- the panels ---

    std::map<int, std::vector<std::string>> problems() {
        // Texts by object index, from two sources. The proof's findings are used only while its
        // result is current, because an edit can shift the indices they refer to, and only faults
        // are taken. The outline checks run on the document as it is now, so a broken rock shows
        // at once without waiting for a proof.
        std::map<int, std::vector<std::string>> out;
        if (const auto& r = job.result(); r && !job.stale())
            for (const auto& f : r->findings)
                if (f.object >= 0 && f.fault)
                    out[f.object].push_back(f.text);
        for (int i = 0; i < doc().count(); ++i)
            if (doc().hasOutline(i))
                for (const auto& e : outline::check(doc().outline(i)).errors)
                    out[i].push_back(doc().name(i) + ": " + e);
        return out;
    }

    // Uses ImGui's background list, which lies under the panels. The fault texts come after all
    // the objects so that no object covers them.
    void drawView(const ViewMap& m) {
        ImDrawList* dl = ImGui::GetBackgroundDrawList();
        drawFrame(dl, m);
        const auto bad = problems();
        for (int i = 0; i < doc().count(); ++i) {
            DrawFlags f;
            f.selected = i == selected;
            f.faulty = bad.count(i) > 0;
            f.editPoints = f.selected && editPoints;
            drawObject(dl, m, doc(), i, f);
        }
        for (const auto& [i, texts] : bad) {
            if (i >= doc().count())
                continue;
            // The texts start at the object's position or, for a rock, at its first corner in the
            // world.
            ImVec2 at = m.toScreen(doc().position(i));
            if (doc().hasOutline(i) && !doc().outline(i).empty())
                at = m.toScreen(worldCorners(i).front());
            for (const auto& t : texts) {
                const ImVec2 size = ImGui::CalcTextSize(t.c_str());
                // Kept inside the view, clear of the panels.
                at.x = std::min(at.x, ImGui::GetIO().DisplaySize.x - kRightPanel - size.x - 16);
                // The left limit is applied last: a text wider than the view starts at the left
                // panel and runs on to the right.
                at.x = std::max(at.x, kLeftPanel);
                dl->AddRectFilled({at.x + 8, at.y + 8}, {at.x + 12 + size.x, at.y + 10 + size.y},
                                  IM_COL32(120, 0, 0, 220));
                dl->AddText({at.x + 10, at.y + 9}, IM_COL32(255, 255, 255, 255), t.c_str());
                // The next text of the same object goes under this one.
                at.y += size.y + 3;
            }
        }
        if (tool == Tool::DrawRock && !drawing.empty()) {
            std::vector<ImVec2> line;
            for (engine::Vec2 p : drawing)
                line.push_back(m.toScreen(p));
            // The pointer is added as the last point, so the next edge is previewed; the loop
            // below stops short of it and gives it no dot.
            line.push_back(ImGui::GetIO().MousePos);
            dl->AddPolyline(line.data(), static_cast<int>(line.size()),
                            IM_COL32(255, 255, 255, 255), 0, 2);
            for (size_t k = 0; k + 1 < line.size(); ++k)
                dl->AddCircleFilled(line[k], 4, IM_COL32(255, 255, 255, 255));
        }
    }

    // The play, save and undo buttons, then the prefabs to place and the objects to select. It
    // edits nothing itself except through the history's undo and redo.
    void leftPanel() {
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({kLeftPanel, size.y});
        ImGui::Begin("Level", nullptr,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                         ImGuiWindowFlags_NoCollapse);
        ImGui::Text("Level %d", options.level);
        ImGui::TextWrapped("%s", options.file.filename().string().c_str());
        if (ImGui::Button(playing ? "Stop" : "Play"))
            playing ? stop() : play();
        ImGui::SameLine();
        if (ImGui::Button("Save"))
            save();
        ImGui::SameLine();
        // Each BeginDisabled needs its EndDisabled, whether the button between them is pressed or
        // not.
        ImGui::BeginDisabled(!history.canUndo());
        if (ImGui::Button("Undo"))
            history.undo();
        ImGui::EndDisabled();
        ImGui::SameLine();
        ImGui::BeginDisabled(!history.canRedo());
        if (ImGui::Button("Redo"))
            history.redo();
        ImGui::EndDisabled();
        if (ImGui::Button(tool == Tool::DrawRock ? "Drawing a rock (Enter closes)"
                                                 : "Draw a rock")) {
            tool = Tool::DrawRock;
            // Pressing the button again during a drawing starts it over.
            drawing.clear();
        }
        ImGui::Separator();
        ImGui::Text("Prefabs (click, then click in the view)");
        ImGui::BeginChild("prefabs", {0, size.y * 0.4f}, true);
        // The 8 skips "Prefabs/", with which every name from listPrefabs begins; the full name is
        // kept for the document.
        for (const std::string& p : prefabs)
            if (ImGui::Selectable(p.c_str() + 8, tool == Tool::Place && placing == p)) {
                tool = Tool::Place;
                placing = p;
            }
        ImGui::EndChild();
        ImGui::Text("Objects");
        ImGui::BeginChild("objects", {0, 0}, true);
        const auto bad = problems();
        for (int i = 0; i < doc().count(); ++i) {
            std::string label = doc().name(i).empty() ? doc().prefab(i) : doc().name(i);
            if (bad.count(i))
                label += "  (!)";
            // ImGui shows only what stands before "##" but makes the item's identity from the
            // whole text, so two objects with one label stay separate rows.
            label += "##" + std::to_string(i);
            if (ImGui::Selectable(label.c_str(), i == selected))
                selected = i;
        }
        ImGui::EndChild();
        ImGui::End();
    }

    // Begins an action when a widget starts being changed (from the document as the frame began),
    // ends it when it lets go.
    void trackItem(const LevelDocument& before) {
        // Has to come right after the widget, since ImGui's item queries are about the last one
        // submitted. `before` must be from ahead of the widget, because a field can change the
        // document in the very frame in which it becomes active.
        if (ImGui::IsItemActivated())
            history.edit(before);
        if (ImGui::IsItemDeactivated())
            history.dropIfUnchanged();
    }

    // The fields of the selected object. A drag field writes to doc() on each change and leaves
    // the undo step to trackItem, while names, overrides and deletion open a step at the moment
    // they are applied.
    void inspector() {
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        ImGui::SetNextWindowPos({size.x - kRightPanel, 0});
        ImGui::SetNextWindowSize({kRightPanel, size.y * 0.55f});
        ImGui::Begin("Inspector", nullptr,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                         ImGuiWindowFlags_NoCollapse);
        if (selected < 0 || selected >= doc().count()) {
            ImGui::TextWrapped("Click an object in the view or the list. Left drag moves it, right "
                               "drag turns it, the wheel scales it; Delete removes it.");
            // ImGui wants an End for every Begin, on this early way out too.
            ImGui::End();
            return;
        }
        // Fixed for the rest of the frame, so the lines below keep working on one object.
        const int i = selected;
        if (nameFor != i || nameOf != doc().name(i)) { // another object, or renamed by undo
            nameFor = i;
            nameOf = doc().name(i);
            nameText = doc().name(i);
            overrideText.clear();
        }
        ImGui::InputText("name", &nameText);
        if (ImGui::IsItemDeactivatedAfterEdit() && nameText != doc().name(i)) {
            // The name is tried on a copy first, so one that is refused opens no undo step.
            LevelDocument copy = history.doc();
            if (copy.rename(i, nameText))
                history.edit().rename(i, nameText);
            else
                say("the name '" + nameText + "' is taken or empty");
            // Read back from the document: after a refusal the field shows the old name again.
            nameText = nameOf = doc().name(i);
        }
        ImGui::TextWrapped("prefab %s", doc().prefab(i).c_str());
        // Taken after a possible rename and ahead of the drag fields; all three of them hand it to
        // trackItem.
        const LevelDocument before = history.doc();
        engine::Vec2 p = doc().position(i);
        float v2[2] = {p.x, p.y};
        if (ImGui::DragFloat2("position", v2, 0.01f, -20, 20, "%.3f"))
            doc().setPosition(i, {v2[0], v2[1]});
        trackItem(before);
        float r = doc().rotation(i);
        if (ImGui::DragFloat("rotation", &r, 0.5f, -360, 360, "%.1f"))
            doc().setRotation(i, r);
        trackItem(before);
        engine::Vec2 s = doc().scale(i);
        float s2[2] = {s.x, s.y};
        if (ImGui::DragFloat2("scale", s2, 0.01f, -10, 10, "%.3f"))
            doc().setScale(i, {s2[0], s2[1]});
        trackItem(before);
        ImGui::Separator();
        ImGui::Text("Prefab overrides (set)");
        // A copy, so applying a value to the document inside the loop does not disturb the
        // iteration.
        const Json over = doc().overrides(i);
        for (auto it = over.begin(); it != over.end(); ++it) {
            const std::string key = it.key();
            if (key == kOutlineKey)
                continue; // edited as points below
            const std::string shown = it->dump();
            // The second text is the value the field was made from. Typing 12 over 1 leaves {"12",
            // "1"}, which stands while the document says 1; if the document then says 3, the pair
            // becomes {"3", "3"}.
            if (!overrideText.count(key) || overrideText[key].second != shown)
                overrideText[key] = {shown, shown};
            // Without its own ID every row's "x" button would be the same item to ImGui.
            ImGui::PushID(key.c_str());
            if (ImGui::SmallButton("x")) {
                history.edit().removeOverride(i, key);
                overrideText.erase(key);
                // The ID is popped before the loop is left, as the PopID at its end is skipped.
                // The remaining rows are back in the next frame.
                ImGui::PopID();
                break;
            }
            ImGui::SameLine();
            ImGui::SetNextItemWidth(130);
            if (ImGui::InputText(key.c_str(), &overrideText[key].first,
                                 ImGuiInputTextFlags_EnterReturnsTrue)) {
                // Reached only on Enter. Text that does not parse stays in the field to be
                // corrected, and the document keeps its value.
                const Json value = Json::parse(overrideText[key].first, nullptr, false);
                if (value.is_discarded())
                    say(key + ": not a JSON value");
                else
                    history.edit().setOverride(i, key, value);
            }
            ImGui::PopID();
        }
        ImGui::SetNextItemWidth(140);
        ImGui::InputText("##key", &newKey);
        ImGui::SameLine();
        ImGui::SetNextItemWidth(90);
        ImGui::InputText("##value", &newValue);
        ImGui::SameLine();
        if (ImGui::Button("Add") && !newKey.empty()) {
            const Json value = Json::parse(newValue, nullptr, false);
            if (value.is_discarded()) {
                say("the value is not JSON");
            } else {
                // The fields are emptied only once the value has been accepted.
                history.edit().setOverride(i, newKey, value);
                newKey.clear();
                newValue.clear();
            }
        }
        ImGui::TextDisabled("key: [child/]Type.field or @active; value: JSON");
        if (doc().hasOutline(i)) {
            ImGui::Separator();
            ImGui::Checkbox("edit points", &editPoints);
            ImGui::TextWrapped(
                "Drag a corner; double-click an edge adds one, right-click deletes.");
            const RockOutlineReport rep = outline::check(doc().outline(i));
            ImGui::Text("%d corners, area %.2f, %s", rep.corners, rep.area,
                        rep.closed ? "closed" : "open");
            for (const auto& e : rep.errors)
                ImGui::TextColored({1, 0.3f, 0.3f, 1}, "%s", e.c_str());
            for (const auto& w : rep.warnings)
                ImGui::TextColored({1, 0.8f, 0.3f, 1}, "%s", w.c_str());
        }
        if (ImGui::Button("Delete object")) {
            // Uses `i` and clears the selection at once, since the index now belongs to another
            // object or to none.
            history.edit().remove(i);
            selected = -1;
        }
        ImGui::End();
    }

    // Shows the job's state and, below it, its last result. A result from before the last edit is
    // still shown but marked as such.
    void proofPanel() {
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        ImGui::SetNextWindowPos({size.x - kRightPanel, size.y * 0.55f});
        ImGui::SetNextWindowSize({kRightPanel, size.y * 0.45f});
        ImGui::Begin("Proof", nullptr,
                     ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                         ImGuiWindowFlags_NoCollapse);
        const double now = platform.now();
        switch (job.state()) {
        case ProofJob::State::Running:
            ImGui::Text("proving in the background ...");
            break;
        case ProofJob::State::Waiting:
            ImGui::Text("changed: proving in %.1f s", job.dueIn(now));
            break;
        case ProofJob::State::Idle:
            ImGui::Text("up to date");
            break;
        }
        const auto& r = job.result();
        // Nothing to show before the first result; the window still has to be ended.
        if (!r) {
            ImGui::End();
            return;
        }
        const bool stale = job.stale();
        if (r->proven())
            ImGui::TextColored({0.3f, 1, 0.3f, 1}, "PROVEN%s",
                               stale ? " (before the last edit)" : "");
        else
            ImGui::TextColored({1, 0.35f, 0.35f, 1}, "NOT PROVEN%s",
                               stale ? " (before the last edit)" : "");
        if (!r->loaded)
            ImGui::TextWrapped("cannot open: %s", r->error.c_str());
        // A negative count stands for no win found. `finished` then tells a search that ran to its
        // end from one that stopped at its bounds.
        if (r->fewest >= 0)
            ImGui::Text("fewest moves: %d", r->fewest);
        else
            ImGui::Text("no win found%s", r->finished ? "" : " within the bounds");
        ImGui::Text("wins / tried: %d / %d   lose: %d", r->wins, r->tried, r->lost);
        if (r->nothingWins)
            ImGui::TextColored({1, 0.35f, 0.35f, 1}, "doing nothing wins");
        if (r->oneMoveWins)
            ImGui::TextColored(r->teaching ? ImVec4{0.8f, 0.8f, 0.8f, 1}
                                           : ImVec4{1, 0.35f, 0.35f, 1},
                               "one move wins%s", r->teaching ? " (a teaching level)" : "");
        if (!r->shortestWin.empty())
            ImGui::TextWrapped("shortest win: %s", r->shortestWin.c_str());
        ImGui::Text("%d runs in %.1f s", r->runs, r->seconds);
        // Offered under the same conditions that saveReplay checks.
        if (r->proven() && !stale && ImGui::Button("Save replay"))
            saveReplay();
        ImGui::Separator();
        ImGui::Text("checker: %s", r->checked ? "no fault" : "faults");
        for (const auto& f : r->findings) {
            ImGui::PushStyleColor(ImGuiCol_Text,
                                  f.fault ? ImVec4{1, 0.45f, 0.45f, 1} : ImVec4{1, 0.85f, 0.4f, 1});
            ImGui::TextWrapped("%s", f.text.c_str());
            // Asks about the text just drawn. After an edit the index may be out of date; keys()
            // drops it in the next frame if it is past the end.
            if (ImGui::IsItemClicked() && f.object >= 0)
                selected = f.object;
            ImGui::PopStyleColor();
        }
        ImGui::End();
    }

    // The only panel while the game plays. It sizes itself to its content and leaves the rest of
    // the window to the game.
    void playBar() {
        ImGui::SetNextWindowPos({8, 8});
        ImGui::Begin("play", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize);
        if (ImGui::Button("Stop"))
            stop();
        ImGui::SameLine();
        ImGui::Text("playing level %d", options.level);
        ImGui::End();
    }

    void statusBar() {
        const ImVec2 size = ImGui::GetIO().DisplaySize;
        ImGui::SetNextWindowPos({kLeftPanel, size.y - 24});
        ImGui::SetNextWindowSize({size.x - kLeftPanel - kRightPanel, 24});
        ImGui::Begin("status", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::Text("%s", status.c_str());
        ImGui::End();
    }

    // --- the command file ---

    void fail(const std::string& why) {
        // Ends the editor with exit code 1. runScript does nothing once `quit` is set, so no later
        // command runs after a failure.
        std::fprintf(stderr, "trufflo: editor script: %s\n", why.c_str());
        exitCode = 1;
        quit = true;
    }

    // At most one command a frame, called after the proof job has been updated. An edit made here
    // reaches the job in the next frame ahead of the next command, so a wait-proof after an edit
    // does not take the earlier proof for the current one.
    void runScript() {
        if (quit || scriptAt >= script.size())
            return;
        // "wait 3" lets three frames pass, counting 3, 2, 1, and the next command runs in the
        // fourth.
        if (waitFrames > 0) {
            --waitFrames;
            return;
        }
        const ScriptCommand& c = script[scriptAt];
        const std::string at = "line " + std::to_string(c.line) + ": ";
        // Returns without moving scriptAt, so the same command is asked again in the next frame.
        if (c.verb == "wait-proof" && (job.state() != ProofJob::State::Idle || job.stale()))
            return; // still proving
        ++scriptAt;
        std::string error;
        if (isDocumentCommand(c)) {
            if (!applyDocumentCommand(history, c, error))
                fail(error);
        } else if (c.verb == "select") {
            selected = history.doc().find(c.args[0]);
            if (selected < 0)
                fail(at + "no object named '" + c.args[0] + "'");
        } else if (c.verb == "save") {
            // save() and saveReplay() leave their reason in `status`, which becomes the error
            // text.
            if (!save())
                fail(at + status);
        } else if (c.verb == "save-replay") {
            if (!saveReplay())
                fail(at + status);
        } else if (c.verb == "play") {
            play();
            if (!playing)
                fail(at + "the level does not load");
        } else if (c.verb == "stop") {
            stop();
        } else if (c.verb == "wait") {
            // A word that is not a number counts as 0, and a negative count is raised to 0.
            waitFrames = std::max(0, std::atoi(c.args[0].c_str()));
        } else if (c.verb == "expect-proven") {
            const auto& r = job.result();
            // Fails at once when no current proof is in; put wait-proof before it in the script.
            if (!r || job.stale() || !r->proven())
                fail(at + "the level is not proven" +
                     (r && !r->error.empty() ? ": " + r->error : ""));
            else
                std::printf("editor: level %d proven: %d moves (%s), %d of %d sequences win\n",
                            options.level, r->fewest, r->shortestWin.c_str(), r->wins, r->tried);
        } else if (c.verb == "screenshot") {
            if (!platform.saveScreenshot(world, c.args[0]))
                fail(at + "cannot write " + c.args[0]);
        } else if (c.verb == "quit") {
            quit = true;
        }
    }
};

EditorWindow::EditorWindow(engine::World& world, engine::Platform& platform,
                           engine::RenderDevice& device, SDL_Window* window, ProofRunner& runner,
                           EditorOptions options)
    : s_(std::make_unique<State>(world, platform, device, window, runner, std::move(options))) {
    // The context comes first, because the settings, the SDL backend and the event watch all work
    // on it. The watch gets no user data, as its records belong to the file and not to a window.
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr; // the layout is fixed: nothing to remember
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForSDLRenderer(window);
    SDL_AddEventWatch(watchEvents, nullptr);
    s_->renderer = std::make_unique<ImGuiSdlRenderer>(device.sdl());
}

EditorWindow::~EditorWindow() {
    // The watch goes first: it passes events to the backend, which must not be called once it is
    // shut down. The renderer and the backend follow, and the context they use goes last.
    SDL_DelEventWatch(watchEvents, nullptr);
    s_->renderer.reset();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool EditorWindow::open(std::string& error) {
    State& s = *s_;
    s.prefabs = listPrefabs(s.options.resources);
    if (std::filesystem::exists(s.options.file)) {
        auto d = LevelDocument::load(s.options.file, error);
        if (!d)
            return false;
        // A fresh history, so undo cannot go back past the opened level. savedText is taken from
        // the loaded document, not from the file's own bytes, so opening a file laid out
        // differently does not count as an edit.
        s.history = EditHistory(std::move(*d));
        s.savedText = s.history.doc().compactText();
        s.say("opened " + s.options.file.string());
    } else {
        s.history = EditHistory(LevelDocument::blank(s.options.basePrefab));
        // savedText stays empty, so a new level counts as unsaved from the start.
        s.say("a new level: " + s.options.file.string() + " is written on Save");
    }
    if (!s.options.script.empty()) {
        std::ifstream in(s.options.script);
        if (!in) {
            error = s.options.script.string() + ": cannot be read";
            return false;
        }
        std::ostringstream text;
        text << in.rdbuf();
        // The whole script is parsed before the first frame, so a wrong verb near its end stops
        // the editor before anything has run.
        auto commands = parseScript(text.str(), error);
        if (!commands) {
            error = s.options.script.string() + ": " + error;
            return false;
        }
        s.script = std::move(*commands);
    }
    return true;
}

int EditorWindow::run() {
    State& s = *s_;
    while (!s.quit) {
        const double now = s.platform.now();
        s.world.input().beginFrame();
        if (!s.platform.pumpEvents(s.world)) {
            // Closing with unsaved edits asks once: a second close discards them.
            if (s.history.doc().compactText() == s.savedText || s.warnedUnsaved)
                break;
            s.warnedUnsaved = true;
            s.say("unsaved edits: Save (Ctrl+S), or close again to discard them");
        }
        if (s.playing) {
            // The step is held between 0 and 0.1 seconds, so a long pause does not reach the game
            // as one huge step.
            const float dt = static_cast<float>(std::clamp(now - s.lastFrame, 0.0, 0.1));
            s.world.frame(dt);
        }
        s.lastFrame = now;
        s.device.targetFrame();
        SDL_Renderer* r = s.device.sdl();
        // While playing nothing is cleared here, so the play bar goes over the game's picture.
        if (!s.playing) {
            SDL_SetRenderDrawColor(r, 45, 48, 56, 255);
            SDL_RenderClear(r);
        }
        ImGui_ImplSDL2_NewFrame();
        // Stands between the two NewFrame calls: the backend has just set its own pointer
        // position, and ImGui reads the position in the second call.
        if (pointerSeen && (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MOUSE_FOCUS))
            ImGui::GetIO().MousePos = pointer;
        ImGui::NewFrame();
        // The view and the editing panels are left out during play; the keys are still read so
        // that Escape can stop it.
        if (s.playing) {
            s.playBar();
            s.keys();
        } else {
            const ViewMap m = s.view();
            // Keys come before the mouse, so a selection deleted by key is gone before the view
            // uses it. One ViewMap serves both input and drawing.
            s.keys();
            s.viewInput(m);
            s.drawView(m);
            s.leftPanel();
            s.inspector();
            s.proofPanel();
            s.statusBar();
        }
        ImGui::Render();
        s.renderer->render(ImGui::GetDrawData());
        // The panels drew into the frame: the game's renderer must not take it for its own last
        // picture and draw only what changed over it.
        ++*s.device.frameStamp();
        // Only after keys() has run; cleared any earlier, the presses of this frame would be lost.
        keysPressed.clear();
        s.platform.present(s.world);

        // The whole text is compared, not a flag set by edits: undoing back to the saved state
        // takes the star away again.
        const std::string text = s.history.doc().compactText();
        s.title(text);
        if (text != s.lastText) {
            s.lastText = text;
            s.warnedUnsaved = false;
            // The job also gets the time of the change; update() below is given the same clock on
            // every pass.
            s.job.changed(text, now);
        }
        s.job.update(now);
        s.runScript();
        // At most 60 frames a second, also where the renderer does not wait for the screen.
        const double spent = s.platform.now() - now;
        // After 10 ms of work 6.67 are left, and the cast makes that a delay of 6.
        if (spent < kFrameSeconds)
            SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    }
    // A play still going when the window closes is ended, so the world is left on the blank scene.
    s.stop();
    return s.exitCode;
}

} // namespace editor
