// trufflo_prover: finds a winning sequence of moves for levels, checks that doing nothing and
// (but on the teaching levels) any single move do not win, checks the shipped replays, and prints
// the levels' difficulty figures. Exit code 0 when every check held, 1 when one failed, 2 on a
// bad option or a level that cannot be loaded.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "engine/Log.h"
#include "engine/scene/SceneList.h"
#include "tools/prover/LevelFacts.h"
#include "tools/prover/ProverBounds.h"
#include "tools/prover/ProverWorld.h"
#include "tools/prover/Search.h"
#include "tools/prover/TeachingLevels.h"

namespace {

// The parsed command line. Of the search settings only the worker count and verbosity go straight
// into `search`; the limits go into `fixed`, and optionsFor combines both for each level.
struct Options {
    std::vector<int> levels;
    bool all = false;
    std::filesystem::path dataDir = TRUFFLO_DATA_DIR;
    prover::SearchOptions search;
    prover::LevelBounds fixed; // bounds given on the command line: over every level's own
    std::vector<int> teaching; // levels that may be won by one move; default: the data's list
    bool check = false;
    bool replays = false;
    bool writeReplay = false;
    std::filesystem::path table;
    std::string tryMoves;            // "moment:move,moment:move": play one sequence
    std::filesystem::path tryScript; // and write its pointer script here
};

std::filesystem::path replayFile(const Options& o, int level) {
    return o.dataDir / "replays" / ("Level_" + std::to_string(level) + ".json");
}

// Named after the process id, so that two provers running at once do not share files. The name
// depends on the calling process: a forked child gets a different one from its parent.
std::filesystem::path tempDir() {
    return std::filesystem::temp_directory_path() /
           ("trufflo-prover-" + std::to_string(::getpid()));
}

// Relies on labels and moveFrames having an entry each for the same move. Two moves read as "A at
// frame 10; B at frame 40", and an empty sequence as "no move".
std::string movesText(const prover::JobResult& r) {
    std::string s;
    for (size_t i = 0; i < r.labels.size(); ++i)
        s += (i ? "; " : "") + r.labels[i] + " at frame " + std::to_string(r.moveFrames[i]);
    return s.empty() ? "no move" : s;
}

// The shipped replay of a level, played in a forked copy of the prover's world (the parent
// never steps a world: a played level leaves the game's statics behind). Won or not, and when.
prover::Outcome playReplay(const Options& o, int level, uint64_t& frame, std::string& error) {
    // A replay that cannot be loaded ends here, before any process is started, with the reason in
    // `error`.
    auto replay = engine::Replay::load(replayFile(o, level), error);
    if (!replay)
        return prover::Outcome::None;
    // Worked out before the fork, so that parent and child use the same path.
    const std::filesystem::path result = tempDir() / ("replay-" + std::to_string(level) + ".txt");
    std::filesystem::create_directories(tempDir());
    // Empties the output buffers so the child does not inherit pending text and print it again.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::string e;
        prover::ProverWorld w;
        int code = 1;
        if (w.open(o.dataDir, level, tempDir() / ("replay-" + std::to_string(level)), e)) {
            // Plays on for up to 600 frames after the last recorded input, 10 seconds at 60 frames
            // a second, because a win may come well after the last move.
            const uint64_t last = replay->lastFrame() + 600;
            while (w.frame() < last && w.outcome() == prover::Outcome::None) {
                // The replay's input for this frame goes in before the world steps, while
                // w.frame() still names the frame it belongs to.
                w.world().input().beginFrame();
                replay->apply(w.world(), w.frame());
                w.world().frame(1.0f / 60.0f);
            }
            // The temporary stream is closed at the end of the statement, so the file is complete
            // before _exit. The outcome travels as its integer value and is cast back by the
            // parent.
            std::ofstream(result) << static_cast<int>(w.outcome()) << " " << w.frame() << "\n";
            code = 0;
        } else {
            // The -1 marks a level that did not open, and the 0 fills the frame's place, so the
            // parent can read the rest of the line as the error.
            std::ofstream(result) << "-1 0 " << e << "\n";
        }
        std::fflush(nullptr);
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) {
        error = "cannot start the replay run";
        return prover::Outcome::None;
    }
    std::ifstream in(result);
    // Starting from -1 makes a missing or empty result file, as a crashed child would leave, count
    // as a failure and not as an outcome.
    int outcome = -1;
    in >> outcome >> frame;
    if (outcome < 0) {
        std::getline(in, error);
        return prover::Outcome::None;
    }
    return static_cast<prover::Outcome>(outcome);
}

// One line of the table, kept until all levels are done because the table is written in one go.
struct Row {
    int level;
    prover::SearchReport report;
    std::string mechanics;
};

std::string tableText(const std::vector<Row>& rows) {
    std::ostringstream s;
    s << "| level | fewest moves | wins / sequences tried (up to fewest) | lose | nothing wins | "
         "one move wins | mechanics | shortest win |\n";
    s << "|---|---|---|---|---|---|---|---|\n";
    for (const Row& r : rows) {
        // A dash under "one move wins" means depth 1 was not run. That is so when doing nothing
        // already wins, since a won sequence is not extended, or when the depth limit is 0.
        const auto& p = r.report;
        s << "| " << r.level << " | "
          << (p.fewest < 0 ? std::string("none found") : std::to_string(p.fewest)) << " | "
          << p.winsUpToFewest() << " / " << p.triedUpToFewest() << " | " << p.lostUpToFewest()
          << " | " << (p.nothingWins() ? "yes" : "no") << " | "
          << (p.depths.size() > 1 ? (p.oneMoveWins() ? "yes" : "no") : "-") << " | " << r.mechanics
          << " | " << (p.fewest < 0 ? std::string("-") : movesText(p.best)) << " |\n";
    }
    return s.str();
}

// Replaces the part of `file` between the table markers (or appends it with them).
bool writeTable(const std::filesystem::path& file, const std::string& table) {
    static const std::string kBegin = "<!-- prover table begin -->";
    static const std::string kEnd = "<!-- prover table end -->";
    std::string text;
    // A file that cannot be opened leaves `text` empty, and the table with its markers then
    // becomes the whole content.
    if (std::ifstream in(file); in) {
        std::ostringstream s;
        s << in.rdbuf();
        text = s.str();
    }
    // The table text ends in a newline, which puts the end marker on a line of its own.
    const std::string block = kBegin + "\n" + table + kEnd;
    const size_t b = text.find(kBegin), e = text.find(kEnd);
    // Replaces only when both markers are there in the right order. The replaced span includes the
    // markers, as the block brings its own, so writing twice leaves one table. Otherwise the block
    // is appended, after a newline if the last line lacks one.
    if (b != std::string::npos && e != std::string::npos && e > b)
        text.replace(b, e + kEnd.size() - b, block);
    else
        text += (text.empty() || text.back() == '\n' ? "" : "\n") + block + "\n";
    std::ofstream out(file);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

// Options, bounds, the teaching list and the level numbers are settled before the first
// simulation, so a mistake in them costs no search time. After that, --try plays one sequence and
// returns; without it each level is searched in turn, its faults are collected, and the table
// comes last.
int main(int argc, char** argv) {
    Options o;
    // hardware_concurrency() may return 0 when the number of cores is unknown, and at least one
    // worker is needed for any run to start.
    o.search.workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    CLI::App cli{"Finds winning move sequences for Trufflo levels and prints their figures."};
    cli.add_option("levels", o.levels, "Level numbers (build indices)");
    cli.add_flag("--all", o.all, "Every level of the build list whose scene exists");
    cli.add_option("--data", o.dataDir, "The game's data folder")->check(CLI::ExistingDirectory);
    cli.add_option("--jobs,-j", o.search.workers, "Simulations at once")->check(CLI::Range(1, 256));
    // Without these, each level is searched within its own bounds (data/prover_bounds.json)
    // or the defaults.
    cli.add_option("--max-depth", o.fixed.maxDepth,
                   "Moves in a sequence at most (default: the level's own bound, else 3)")
        ->check(CLI::Range(0, 6));
    cli.add_option("--max-runs", o.fixed.maxRuns,
                   "Simulations per level at most (default: the level's own bound, else 4000)")
        ->check(CLI::Range(1, 1000000));
    cli.add_option("--moments", o.fixed.moments,
                   "Moments tried after each move (default: the level's own bound, else 8)")
        ->check(CLI::Range(1, 50));
    cli.add_option("--horizon", o.fixed.horizon,
                   "Frames waited after the last move (default: the level's own bound, else 900)")
        ->check(CLI::Range(60, 100000));
    cli.add_option("--teaching", o.teaching,
                   "Teaching levels, which may be won by one move (a list: 1,2,3,6; default: "
                   "the data folder's teaching_levels.txt)")
        ->delimiter(',')
        ->check(CLI::Range(1, 79));
    cli.add_flag("--check", o.check,
                 "Fail unless a win is found, doing nothing does not win and, past the teaching "
                 "levels, no single move wins");
    cli.add_flag("--replays", o.replays, "Fail unless each level's shipped replay wins it");
    cli.add_flag("--write-replay", o.writeReplay,
                 "Save the quickest shortest win as data/replays/Level_N.json");
    cli.add_option("--try", o.tryMoves,
                   "Play one sequence of the first level named, as moment:move,... (the places "
                   "--verbose lists), instead of searching; moment:move+N picks the move N "
                   "frames after its moment, to test a timing window");
    cli.add_option("--try-script", o.tryScript, "With --try: write the run's pointer script here");
    cli.add_flag("--verbose,-v", o.search.verbose, "Print every run and the moments after it");
    cli.add_option("--table", o.table, "Write the figures as a table into this Markdown file");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for help arrives here as a ParseError too; exit() prints the fitting text and
        // returns the code, 0 for help.
        return cli.exit(e);
    }
    engine::log::setLevel(
        static_cast<engine::log::Level>(static_cast<int>(engine::log::Level::Error) + 1));
    std::string boundsError;
    const auto bounds = prover::readProverBounds(o.dataDir / prover::kBoundsFile, boundsError);
    if (!bounds) {
        std::cerr << "trufflo_prover: " << boundsError << "\n";
        return 2;
    }

    // Levels given with --teaching replace the data's list and are not added to it; the list file
    // is then not read at all.
    if (o.teaching.empty()) {
        std::string error;
        auto listed = prover::readTeachingLevels(o.dataDir / "teaching_levels.txt", error);
        if (!listed) {
            std::cerr << "trufflo_prover: " << error << "\n";
            return 2;
        }
        o.teaching = *listed;
    }

    // Adds to the levels already named. Build index 0 is left out, and a listed level whose scene
    // is absent is passed over without an error.
    if (o.all) {
        engine::SceneList list;
        list.setSceneFolder(o.dataDir / "scenes");
        if (!list.loadFile(o.dataDir / "build.json")) {
            std::cerr << "trufflo_prover: cannot read " << (o.dataDir / "build.json") << "\n";
            return 2;
        }
        for (int i = 1; i < list.count() && i <= 79; ++i)
            if (list.exists(*list.nameAt(i)))
                o.levels.push_back(i);
    }
    // Stands after --all so that one test covers the levels from both sources, and before any of
    // them is opened.
    for (int level : o.levels)
        if (level < 1 || level > 79) {
            std::cerr << "trufflo_prover: a level number is 1..79, got " << level << "\n";
            return 2;
        }
    if (o.levels.empty()) {
        std::cerr << "trufflo_prover: name a level or give --all\n";
        return 2;
    }

    if (!o.tryMoves.empty()) {
        std::vector<prover::Step> steps;
        std::stringstream in(o.tryMoves);
        for (std::string part; std::getline(in, part, ',');) {
            // "2:0+15" sets moment 2, move 0 and a delay of 15 frames. "2:0" fills only two
            // fields, which is enough, and leaves the delay at its default. Fewer than two numbers
            // or a negative delay is refused.
            prover::Step step;
            // moment:move, or moment:move+frames to pick the move that many frames later
            if (std::sscanf(part.c_str(), "%d:%d+%d", &step.moment, &step.move, &step.delay) < 2 ||
                step.delay < 0) {
                std::cerr << "trufflo_prover: --try takes moment:move[+frames],... (got \"" << part
                          << "\")\n";
                return 2;
            }
            steps.push_back(step);
        }
        std::string error;
        prover::ProverWorld world;
        // Only the first level is played here; any others named are ignored.
        if (!world.open(o.dataDir, o.levels[0], tempDir() / "try", error)) {
            std::cerr << "trufflo_prover: " << error << "\n";
            return 2;
        }
        // Runs in this process and not in a fork, because world.script() is read from the same
        // world afterwards. No other level is opened before the return, so what a played level
        // leaves behind does no harm.
        const prover::JobResult r =
            prover::runJob(world, steps, bounds->optionsFor(o.levels[0], o.search, o.fixed).job);
        std::cout << "level " << o.levels[0] << ": " << movesText(r) << " -> "
                  << prover::outcomeName(r.outcome) << " at frame " << r.frame
                  << (r.valid ? "" : " (not possible: " + r.fault + ")") << "\n";
        if (!o.tryScript.empty() && !prover::saveScript(world.script(), o.tryScript))
            std::cerr << "trufflo_prover: cannot write " << o.tryScript << "\n";
        std::error_code ec;
        std::filesystem::remove_all(tempDir(), ec);
        // The run is only reported, not judged: the code is 0 even if the sequence lost or was not
        // possible.
        return 0;
    }

    // 0 is no level's number, so this asks for the bounds that apply where a level has none of its
    // own. It serves only the line printed below.
    const prover::SearchOptions usual = bounds->optionsFor(0, o.search, o.fixed);
    std::cout << "trufflo_prover: " << o.search.workers << " simulations at once, depth up to "
              << usual.maxDepth << ", " << usual.maxRuns << " runs per level at most"
              << (bounds->levels.empty() ? "" : " (but where a level has bounds of its own)")
              << "\n";
    // Counts faults, not levels: one level can add several.
    int failed = 0;
    std::vector<Row> rows;
    for (int level : o.levels) {
        std::string error;
        // A new world for each level. This process opens it but does not play it, as the searching
        // is done in forked children.
        prover::ProverWorld world;
        if (!world.open(o.dataDir, level, tempDir() / ("level-" + std::to_string(level)), error)) {
            std::cerr << "trufflo_prover: " << error << "\n";
            return 2;
        }
        const std::string mechanics = prover::describeMechanics(world);
        const prover::SearchOptions options = bounds->optionsFor(level, o.search, o.fixed);
        prover::SearchReport r = prover::search(world, level, options);
        rows.push_back({level, r, mechanics});

        // Faults are gathered on every run, but they are printed and counted only with --check or
        // --replays. Without either flag they do not affect the exit code.
        std::vector<std::string> faults;
        // The added words tell a search cut off by the run limit from one that tried every
        // sequence up to its depth.
        if (r.fewest < 0)
            faults.push_back("no win found" + std::string(r.finished ? "" : " within the bounds"));
        if (r.nothingWins())
            faults.push_back("doing nothing wins");
        // Being a teaching level excuses a win by one move only; a win by doing nothing is a fault
        // there as well.
        const bool teaching =
            std::find(o.teaching.begin(), o.teaching.end(), level) != o.teaching.end();
        if (!teaching && r.oneMoveWins())
            faults.push_back("a single move wins");
        std::cout << "level " << level << ": ";
        if (r.fewest >= 0)
            std::cout << "won in " << r.fewest << " move" << (r.fewest == 1 ? "" : "s") << " ("
                      << movesText(r.best) << ", won at frame " << r.best.frame << ")";
        else
            std::cout << "no win found";
        std::cout << "; " << r.winsUpToFewest() << " of " << r.triedUpToFewest()
                  << " sequences win; " << r.runs << " runs in " << r.seconds << " s; " << mechanics
                  << "\n";
        if (bounds->levels.count(level))
            std::cout << "  its own bounds: depth up to " << options.maxDepth << ", "
                      << options.maxRuns << " runs, " << options.job.maxMoments
                      << " moments after a move, " << options.job.horizon << " frames' horizon\n";
        for (size_t d = 0; d < r.depths.size(); ++d)
            std::cout << "  " << d << " move" << (d == 1 ? "" : "s") << ": " << r.depths[d].tried
                      << " tried, " << r.depths[d].won << " won, " << r.depths[d].lost << " lost, "
                      << r.depths[d].invalid << " not possible\n";

        // Comes before the replay check, so with both flags the file just written is the one
        // played back. Without a win the existing replay is left alone.
        if (o.writeReplay && r.fewest >= 0) {
            std::ofstream out(replayFile(o, level));
            out << r.best.script;
            std::cout << "  wrote " << replayFile(o, level).string() << "\n";
        }
        if (o.replays) {
            // Filled in from the child's result file, and printed only when the replay wins.
            uint64_t frame = 0;
            const prover::Outcome out = playReplay(o, level, frame, error);
            if (out != prover::Outcome::Won)
                faults.push_back("its replay does not win" + (error.empty() ? "" : ": " + error));
            else
                std::cout << "  replay " << replayFile(o, level).string() << " wins at frame "
                          << frame << "\n";
        }
        if (o.check || o.replays)
            for (const auto& f : faults) {
                std::cout << "  FAULT level " << level << ": " << f << "\n";
                ++failed;
            }
    }
    std::error_code ec;
    // One removal after the loop is enough, as each level opened here has a subfolder of its own.
    // A failure to delete is ignored and does not change the exit code.
    std::filesystem::remove_all(tempDir(), ec);
    if (!o.table.empty()) {
        // The table lists each level searched, also those with faults. If it cannot be written the
        // code is 2, even when checks failed too.
        if (!writeTable(o.table, tableText(rows))) {
            std::cerr << "trufflo_prover: cannot write " << o.table << "\n";
            return 2;
        }
        std::cout << "table written to " << o.table.string() << "\n";
    }
    // The count is reduced to 0 or 1 because an exit status keeps only its low 8 bits: 256 faults
    // returned as they are would read as success.
    return failed ? 1 : 0;
}
