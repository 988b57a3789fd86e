// trufflo: the game in a window, or headless for tests, replays and screenshots.

#include <iostream>

#include "app/CommandLine.h"
#include "app/Game.h"

int main(int argc, char** argv) {
    CommandLine line = parseCommandLine({argv + 1, argv + argc}, std::cout, std::cerr);
    if (line.exitCode)
        return *line.exitCode;
    Game game(line.options);
    std::string error;
    if (!game.init(error)) {
        std::cerr << "trufflo: " << error << "\n";
        return 1;
    }
    return game.run();
}
