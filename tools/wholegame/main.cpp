// trufflo_wholegame: plays the whole game from a fresh save, as a player would, and writes the
// run's pointer input as one replay (data/replays/WholeGame.json by default).

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "engine/Log.h"
#include "tools/prover/ProverWorld.h"
#include "tools/wholegame/WholeGameRun.h"

// Returns 0 when the replay is written, 1 when the run or the writing fails, and 2 when there is
// no first level to play. Bad arguments and --help leave through the parser's own exit code.
int main(int argc, char** argv) {
    wholegame::RunOptions options;
    options.dataDir = TRUFFLO_DATA_DIR;
    std::filesystem::path out;
    // Replaces the struct's default with a mark for "not given"; the range check below keeps 0
    // from being passed on the command line.
    options.lastLevel = 0;
    CLI::App cli{"Plays the whole game from a fresh save and writes it as one replay"};
    cli.add_option("--data", options.dataDir, "The game's data folder")
        ->check(CLI::ExistingDirectory);
    cli.add_option(
           "--last-level", options.lastLevel,
           "The run ends after this level (default: the last of levels 1..N that all have a scene)")
        ->check(CLI::Range(1, 79));
    cli.add_option("--out", out, "Where to write the replay (default: the data's WholeGame.json)");
    cli.add_flag("--verbose,-v", options.verbose, "A line for every scene entered");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    // Has to wait until after parsing, since --data may have changed the folder; the default
    // output path below depends on it too.
    if (options.lastLevel == 0)
        options.lastLevel = wholegame::madeLevelsInARow(options.dataDir);
    if (options.lastLevel == 0) {
        std::cerr << "trufflo_wholegame: no level 1 in " << options.dataDir << "\n";
        return 2;
    }
    if (out.empty())
        out = options.dataDir / "replays" / "WholeGame.json";
    engine::log::setLevel(
        static_cast<engine::log::Level>(static_cast<int>(engine::log::Level::Error) + 1));

    // The process id keeps runs going on at the same time from sharing a save.
    options.saveDir = std::filesystem::temp_directory_path() /
                      ("trufflo-wholegame-" + std::to_string(::getpid()));
    const wholegame::RunResult r = wholegame::playWholeGame(options);
    std::error_code ec;
    // Removed before any result is reported, so failed runs clean up too. The error code form
    // keeps a failed removal from throwing, and the result is ignored.
    std::filesystem::remove_all(options.saveDir, ec);
    // Printed for failed runs as well; a level entered but not won shows 0 as its winning frame.
    for (const wholegame::LevelLeg& leg : r.legs)
        std::cout << "level " << leg.level << ": from frame " << leg.firstFrame << ", won at "
                  << leg.wonFrame << "\n";
    if (!r.ok) {
        std::cerr << "trufflo_wholegame: " << r.error << "\n";
        return 1;
    }
    if (!prover::saveScript(r.script, out)) {
        std::cerr << "trufflo_wholegame: cannot write " << out << "\n";
        return 1;
    }
    std::cout << "whole game to level " << options.lastLevel << ": " << r.frames << " frames, "
              << r.coins << " coins, " << r.acornsEaten << " acorns eaten; written to " << out
              << "\n";
    return 0;
}
