#pragma once
// The command line: every option with one line of help, --help and --version, and one-line
// errors with exit code 2 for unknown options and bad values.

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/Game.h"

struct CommandLine {
    GameOptions options;
    // Set when the program ends after parsing: 0 after --help or --version, 2 on an error.
    std::optional<int> exitCode;
};

// Parses argv; help, the version and errors are written to `out` and `err`.
CommandLine parseCommandLine(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err);
