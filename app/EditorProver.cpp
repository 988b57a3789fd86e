/*
 * Checks an edited level and searches it for wins in a forked child, so the editor stays
 * responsive and can kill the work at any moment. start makes a scratch folder and forks; the
 * child runs proveLevelText and leaves its result there as JSON; poll reaps the child, reads that
 * file and removes the folder. child_ and dir_ hold the state of the current proof, and start
 * cancels the one before it, so a runner has at most one child. A failed start is kept in failed_
 * and handed out by poll like a result.
 */
#include "app/EditorProver.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "editor/LevelDocument.h"
#include "engine/Log.h"
#include "tools/levelcheck/LevelRules.h"
#include "tools/levelcheck/SceneRocks.h"
#include "tools/prover/ProverWorld.h"
#include "tools/prover/Search.h"
#include "tools/prover/TeachingLevels.h"

namespace {

constexpr double kNearCopy = 0.8; // as trufflo_levelcheck's default

// Pairs labels[i] with moveFrames[i], so the two lists must match in length. Labels a and b at
// frames 10 and 45 give "a at frame 10; b at frame 45".
std::string movesText(const prover::JobResult& r) {
    std::string s;
    for (size_t i = 0; i < r.labels.size(); ++i)
        s += (i ? "; " : "") + r.labels[i] + " at frame " + std::to_string(r.moveFrames[i]);
    return s.empty() ? "no move" : s;
}

// A file that cannot be opened reads as an empty string, which proofResultFromJson then refuses as
// JSON.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

// The keys must match those in proofResultFromJson, which refuses a text that lacks one of them.
std::string proofResultJson(const editor::ProofResult& r) {
    nlohmann::json findings = nlohmann::json::array();
    for (const auto& f : r.findings)
        findings.push_back({{"fault", f.fault}, {"object", f.object}, {"text", f.text}});
    return nlohmann::json{{"loaded", r.loaded},
                          {"error", r.error},
                          {"checked", r.checked},
                          {"findings", findings},
                          {"teaching", r.teaching},
                          {"finished", r.finished},
                          {"fewest", r.fewest},
                          {"wins", r.wins},
                          {"tried", r.tried},
                          {"lost", r.lost},
                          {"nothingWins", r.nothingWins},
                          {"oneMoveWins", r.oneMoveWins},
                          {"shortestWin", r.shortestWin},
                          {"replay", r.replay},
                          {"runs", r.runs},
                          {"seconds", r.seconds}}
        .dump();
}

// Parses without exceptions, but a missing key or a wrong type still throws inside the try and
// gives false. By then r may be half filled, so a caller must not use it after false.
bool proofResultFromJson(const std::string& text, editor::ProofResult& r) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return false;
    try {
        r.loaded = j.at("loaded");
        r.error = j.at("error");
        r.checked = j.at("checked");
        r.findings.clear();
        for (const auto& f : j.at("findings"))
            r.findings.push_back({f.at("fault"), f.at("object"), f.at("text")});
        r.teaching = j.at("teaching");
        r.finished = j.at("finished");
        r.fewest = j.at("fewest");
        r.wins = j.at("wins");
        r.tried = j.at("tried");
        r.lost = j.at("lost");
        r.nothingWins = j.at("nothingWins");
        r.oneMoveWins = j.at("oneMoveWins");
        r.shortestWin = j.at("shortestWin");
        r.replay = j.at("replay");
        r.runs = j.at("runs");
        r.seconds = j.at("seconds");
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    return true;
}

// Works in stages: bounds, checker, comparison with other levels, then search. A stage that cannot
// read what it needs returns early with loaded false and an error, while checker faults are
// collected and the search still runs. The engine's log level is raised and not put back.
editor::ProofResult proveLevelText(const std::filesystem::path& dataDir,
                                   const std::filesystem::path& workDir,
                                   const std::string& sceneText, int level, int workers,
                                   const prover::LevelBounds& fixed, std::string* replayScript) {
    editor::ProofResult out;
    // The checker's worlds run without the systems whose absence the engine logs.
    engine::log::setLevel(
        static_cast<engine::log::Level>(static_cast<int>(engine::log::Level::Error) + 1));
    // The level's own search bounds; a faulty file is said before anything is run.
    std::string boundsError;
    const auto bounds = prover::readProverBounds(dataDir / prover::kBoundsFile, boundsError);
    if (!bounds) {
        out.loaded = false;
        out.error = boundsError;
        return out;
    }
    const std::filesystem::path scenes = workDir / "scenes";
    std::filesystem::create_directories(scenes);
    const std::string name = "Level_" + std::to_string(level);
    const std::filesystem::path file = scenes / (name + ".json");
    // The unnamed stream closes at the end of the statement, so the text is on file before the
    // checker opens it.
    std::ofstream(file) << sceneText;
    std::ofstream(scenes / "EditorBlank.json") << "{\"objects\": []}\n";

    std::vector<std::string> names;
    // Text that does not parse leaves names empty; the checks below still run and report what is
    // wrong with it.
    if (auto d = [&] {
            std::string e;
            return editor::LevelDocument::parse(sceneText, e);
        }())
        for (int i = 0; i < d->count(); ++i)
            names.push_back(d->name(i));

    // The checker: the rock outlines and what a level needs, then the level rules.
    const levelcheck::SceneRocks rocks = levelcheck::readSceneRocks(file, dataDir, true);
    // One fault turns checked off for good, since a later warning only keeps the value it finds.
    auto note = [&](bool fault, const std::string& text) {
        out.findings.push_back({fault, editor::findingObject(text, names), text});
        out.checked = out.checked && !fault;
    };
    if (!rocks.loaded) {
        out.loaded = false;
        out.error = rocks.loadErrors.empty() ? "the level cannot be read" : rocks.loadErrors[0];
        return out;
    }
    for (const auto& e : rocks.prefabErrors)
        note(true, "a prefab it uses has a fault: " + e);
    for (const auto& e : rocks.levelFaults)
        note(true, e);
    for (const auto& o : rocks.outlines) {
        for (const auto& e : o.report.errors)
            note(true, o.path + ": " + e);
        for (const auto& w : o.report.warnings)
            note(false, o.path + ": " + w);
    }
    const levelcheck::LevelReport own = levelcheck::checkLevel(file, dataDir);
    for (const auto& f : own.findings)
        note(f.fault, f.text.substr(f.text.find(": ") + 2)); // without the temporary file's name
    // Not a near copy of another shipped level (the level it replaces is not compared).
    for (const auto& e : std::filesystem::directory_iterator(dataDir / "scenes")) {
        const std::string stem = e.path().stem().string();
        // Compares with scenes named Level_ without a dash. For level 5, Level_6 is compared,
        // while Level_5 and a name such as Level_6-b are passed over.
        if (stem.rfind("Level_", 0) != 0 || stem.find('-') != std::string::npos || stem == name)
            continue;
        const double k = levelcheck::likeness(own.footprint,
                                              levelcheck::checkLevel(e.path(), dataDir).footprint);
        // A likeness of exactly 0.8 passes; 0.85 is a fault and reads "0.850000 > 0.800000".
        if (k > kNearCopy)
            note(true, name + " and " + stem + " are near copies (likeness " + std::to_string(k) +
                           " > " + std::to_string(kNearCopy) + ")");
    }

    std::string error;
    // A list that cannot be read leaves teaching as it was and does not stop the proof.
    if (auto teaching = prover::readTeachingLevels(dataDir / "teaching_levels.txt", error))
        out.teaching = std::find(teaching->begin(), teaching->end(), level) != teaching->end();

    // The prover: the level opened as the game opens it (its build index is the level number).
    prover::ProverWorld world;
    if (!world.openScene(dataDir, scenes / "EditorBlank.json", workDir / "save", error)) {
        out.loaded = false;
        out.error = error;
        return out;
    }
    // The world was opened on the blank scene. The folder has to change before the load by name,
    // or Level_N would not come from the edited text written above.
    world.world().scenes().setSceneFolder(scenes);
    if (!world.world().loadSceneNow(name)) {
        out.loaded = false;
        out.error = "the level does not load";
        return out;
    }
    prover::SearchOptions options;
    options.workers = workers;
    const prover::SearchReport r =
        prover::search(world, level, bounds->optionsFor(level, options, fixed));
    out.finished = r.finished;
    out.fewest = r.fewest;
    out.wins = r.winsUpToFewest();
    out.tried = r.triedUpToFewest();
    out.lost = r.lostUpToFewest();
    out.nothingWins = r.nothingWins();
    out.oneMoveWins = r.oneMoveWins();
    out.runs = r.runs;
    out.seconds = r.seconds;
    // A negative fewest has no best run to show, so shortestWin and replay are left alone.
    if (r.fewest >= 0) {
        out.shortestWin = movesText(r.best);
        out.replay = r.best.script;
    }
    // Callers that do not want the script pass null; the early returns above leave the string
    // untouched.
    if (replayScript)
        *replayScript = out.replay;
    return out;
}

EditorProver::EditorProver(std::filesystem::path dataDir, int workers, prover::LevelBounds fixed)
    : dataDir_(std::move(dataDir)), workers_(workers), fixed_(fixed) {}

EditorProver::~EditorProver() {
    cancel();
}

bool EditorProver::start(const std::string& sceneText, int level) {
    cancel();
    // The process id and the run count keep the folders apart: the first proof of process 4321
    // uses trufflo-editor-4321-1.
    dir_ = std::filesystem::temp_directory_path() /
           ("trufflo-editor-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    // Output still buffered at the fork would exist in both processes and be written twice.
    std::fflush(nullptr);
    const pid_t pid = ec ? -1 : ::fork();
    if (pid == 0) {
        // The child: a process group of its own, so a cancel reaches the search's runs.
        ::setpgid(0, 0);
        // The search's scratch files go under the proof's folder, which a cancel removes.
        ::setenv("TMPDIR", dir_.c_str(), 1);
        editor::ProofResult r =
            proveLevelText(dataDir_, dir_, sceneText, level, workers_, fixed_, nullptr);
        // Written under another name and then renamed, so result.json appears whole or not at all.
        std::ofstream(dir_ / "result.json.tmp") << proofResultJson(r);
        std::filesystem::rename(dir_ / "result.json.tmp", dir_ / "result.json", ec);
        // _exit does not flush stdio, hence this call. It also skips destructors and exit
        // handlers, which would otherwise run in the child on its copy of the editor's objects.
        std::fflush(nullptr);
        ::_exit(0);
    }
    if (pid < 0) {
        editor::ProofResult r;
        r.loaded = false;
        r.error = "cannot start the proof";
        failed_ = r;
        return false;
    }
    ::setpgid(pid, pid); // also here: the cancel may come before the child ran at all
    child_ = pid;
    return true;
}

// Gives nothing both while the child works and when no proof was started; a result is handed out
// once.
std::optional<editor::ProofResult> EditorProver::poll() {
    if (failed_) {
        // A moved-from optional still holds a value, so without the reset the failure would be
        // reported on each poll.
        auto r = std::move(failed_);
        failed_.reset();
        return r;
    }
    if (child_ < 0)
        return std::nullopt;
    int status = 0;
    const pid_t done = ::waitpid(child_, &status, WNOHANG);
    if (done == 0)
        return std::nullopt;
    // Once reaped, the id may go to another process, so a later cancel must not signal it.
    child_ = -1;
    editor::ProofResult r;
    // The exit status is not looked at: a child that crashed has left no result.json, and that
    // alone marks the failure.
    if (!proofResultFromJson(readText(dir_ / "result.json"), r)) {
        r = {};
        r.loaded = false;
        r.error = "the proof ended without a result";
    }
    cleanUp();
    return r;
}

void EditorProver::cancel() {
    // The negative id signals the whole process group, so the search's own runs end with the
    // child.
    if (child_ > 0) {
        ::kill(-child_, SIGKILL);
        // Waits until the child is gone, so it leaves no zombie and cannot write into the folder
        // while cleanUp removes it.
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
    }
    cleanUp();
}

// An empty dir_ means there is nothing to remove, which lets cancel call this at any time.
void EditorProver::cleanUp() {
    if (dir_.empty())
        return;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    dir_.clear();
}
