// trufflo: the game in a window, or headless for tests, replays and screenshots.

#include <CLI/CLI.hpp>
#include <exception>
#include <filesystem>
#include <iostream>
#include <utility>

#include "app/Game.h"

namespace {

int play(int argc, char** argv) {
    GameOptions o;
    CLI::App cli{"Trufflo: tie ropes, cut them, feed the piggy."};
    cli.add_flag("--headless", o.headless, "No window or audio device; fixed 1/60 s frames");
    cli.add_option("--frames", o.frames, "Stop after this many frames");
    auto* scene = cli.add_option("--scene", o.scene, "Start in the scene of this name");
    auto* index = cli.add_option("--index", o.index, "Start in the scene at this build index")
                      ->excludes(scene);
    cli.add_option("--level", o.level, "Start level N (the scene at build index N)")
        ->excludes(scene)
        ->excludes(index);
    cli.add_option("--expect", o.expect, "Exit 0 only when the level ends so: win, lose, no-win")
        ->check(CLI::IsMember({"win", "lose", "no-win"}));
    cli.add_option("--seed", o.seed, "Seed of the random numbers");
    cli.add_option("--data-dir", o.dataDir, "Folder of the save file and the log");
    cli.add_option("--replay", o.replay, "Play this pointer script")->check(CLI::ExistingFile);
    cli.add_option("--record", o.record, "Record the pointer into this script");
    cli.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG");
    cli.add_option("--screenshot-dir", o.screenshotDir, "Write every K-th frame into this folder");
    cli.add_option("--screenshot-every", o.screenshotEvery, "K for --screenshot-dir")
        ->check(CLI::PositiveNumber);
    cli.add_option("--width", o.width, "Window width in pixels")->check(CLI::Range(320, 8192));
    cli.add_option("--height", o.height, "Window height in pixels")->check(CLI::Range(240, 8192));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (o.frames < -1 || o.index < -1 || o.level < -1) {
        std::cerr << "trufflo: --frames, --index and --level take a number of 0 or more\n";
        return 2;
    }
    if (!o.screenshotDir.empty() && o.screenshotEvery <= 0) {
        std::cerr << "trufflo: --screenshot-dir needs --screenshot-every K\n";
        return 2;
    }
    // An empty path would quietly mean "not given" (or the default data folder).
    const std::pair<const char*, const std::filesystem::path*> paths[] = {
        {"--data-dir", &o.dataDir},
        {"--screenshot", &o.screenshot},
        {"--screenshot-dir", &o.screenshotDir},
        {"--record", &o.record}};
    for (const auto& [option, given] : paths) {
        if (cli.count(option) > 0 && given->empty()) {
            std::cerr << "trufflo: " << option << " needs a path, got an empty one\n";
            return 2;
        }
    }

    Game game(o);
    std::string error;
    if (!game.init(error)) {
        std::cerr << "trufflo: " << error << "\n";
        return 2;
    }
    return game.run();
}

} // namespace

// Nothing thrown reaches the C++ runtime (which would abort): a file-system fault is a bad path
// (exit 2), anything else an internal fault (exit 1); either is one line.
int main(int argc, char** argv) {
    try {
        return play(argc, argv);
    } catch (const std::filesystem::filesystem_error& e) {
        std::cerr << "trufflo: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "trufflo: internal error: " << e.what() << "\n";
        return 1;
    } catch (...) {
        std::cerr << "trufflo: internal error\n";
        return 1;
    }
}
