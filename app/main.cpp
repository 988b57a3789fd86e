// trufflo: the game in a window, or headless for tests, replays and screenshots.

#include <exception>
#include <filesystem>
#include <iostream>

#include "app/CommandLine.h"
#include "app/Game.h"
#include "engine/platform/StartupStamps.h"

namespace {

int play(int argc, char** argv) {
    CommandLine line = parseCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
    if (line.exitCode)
        return *line.exitCode;
    Game game(line.options);
    std::string error;
    if (!game.init(error)) {
        std::cerr << "trufflo: " << error << "\n";
        return 2; // a bad option or path
    }
    return game.run();
}

} // namespace

// Nothing thrown reaches the C++ runtime (which would abort): a file-system fault is a bad path
// (exit 2), anything else an internal fault (exit 1); either is one line.
int main(int argc, char** argv) {
    engine::startupStamp("main"); // the libraries are loaded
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
