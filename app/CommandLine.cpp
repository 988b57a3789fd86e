/*
 * Turns the program's arguments into a CommandLine that either carries the options for a run or
 * says with which code to end. Apart from help and version, the options are bound to fields of
 * GameOptions before the parse, so CLI11 writes the values straight into the result. Checks that
 * CLI11 offers run inside the parse; ranges that depend on ClassFlags and rules across several
 * options follow by hand. A failure writes one line and sets exitCode, and an empty exitCode lets
 * the caller go on.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <ostream>
#include <utility>

#include "core/ClassFlags.h"
#include "engine/platform/DataLocation.h"

namespace {

constexpr int kUsageError = 2;

// Builds the help in two passes, since the column width is known only after the names have been
// measured.
void printHelp(const CLI::App& cli, std::ostream& out) {
    out << "Usage: trufflo [OPTIONS]\n"
        << "Trufflo: tie ropes, cut them, feed the piggy. With no options it opens the game in a "
           "window.\n\nOptions:\n";
    std::vector<std::pair<std::string, std::string>> rows;
    size_t width = 0;
    for (const CLI::Option* o : cli.get_options()) {
        // Asks for all of the option's names, so help shows as -h,--help.
        std::string name = o->get_name(false, true);
        // A flag has type size 0 and gets no value word. Where a type has no colon, find returns
        // npos and substr keeps the whole of it.
        if (o->get_type_size() != 0) { // CLI11 appends its checks' wording after a colon
            std::string type = o->get_type_name();
            name += " " + type.substr(0, type.find(':'));
        }
        width = std::max(width, name.size());
        rows.emplace_back(name, o->get_description());
    }
    // The widest entry gets two spaces and shorter ones more, so width - name.size() cannot go
    // below 0. --screenshot-every K is 20 characters long, so --seed N with its 8 gets 14 spaces.
    for (const auto& [name, text] : rows)
        out << "  " << name << std::string(width - name.size() + 2, ' ') << text << "\n";
    out << "\nExamples:\n"
        << "  trufflo --level 5 --fullscreen\n"
        << "  trufflo --headless --level 1 --replay Level_1.json --expect win\n"
        << "  trufflo --edit 30\n"
        << "\nGame data: --data, else $TRUFFLO_DATA, else ../share/trufflo beside bin/, "
           "else the build tree.\n"
        << "Saves, settings and the log: $XDG_DATA_HOME/trufflo (else ~/.local/share/trufflo).\n";
}

// CLI11's messages span lines at times; the player gets the first.
std::string firstLine(const std::string& text) {
    // Text without a line break comes back whole, as find then gives npos.
    return text.substr(0, text.find('\n'));
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args, std::ostream& out,
                             std::ostream& err) {
    CommandLine r;
    GameOptions& o = r.options;
    CLI::App cli{"Trufflo", "trufflo"};
    // Removes CLI11's built-in help flag, which would claim the same names and leave the parse by
    // an exception instead of setting a bool.
    cli.set_help_flag();
    bool help = false, version = false;
    cli.add_flag("-h,--help", help, "Print this help and exit");
    cli.add_flag("--version", version, "Print the version and exit");
    cli.add_flag("--headless", o.headless, "No window or audio device; fixed 1/60 s frames");
    cli.add_option("--data", o.gameData, "Folder of the game's data (the one with build.json)")
        ->type_name("DIR");
    cli.add_option("--data-dir", o.dataDir, "Folder of the save file, settings and log")
        ->type_name("DIR");
    cli.add_option("--language", o.language,
                   "Language of the texts: en or ru (default: saved, "
                   "else the system's)")
        ->type_name("en|ru")
        ->check(CLI::IsMember({"en", "ru"}));
    cli.add_flag("--fullscreen", o.fullscreen, "Start in full screen (F11 toggles)");
    cli.add_option("--width", o.width, "Window or frame width in pixels, 320..8192")
        ->type_name("W")
        ->check(CLI::Range(320, 8192));
    cli.add_option("--height", o.height, "Window or frame height in pixels, 240..8192")
        ->type_name("H")
        ->check(CLI::Range(240, 8192));
    // Kept so that --index, --level and --edit can exclude it; CLI11 applies an exclusion in both
    // directions.
    auto* scene =
        cli.add_option("--scene", o.scene, "Start in the scene of this name")->type_name("NAME");
    auto* index = cli.add_option("--index", o.index, "Start in the scene at this build index")
                      ->type_name("N")
                      ->excludes(scene);
    cli.add_option("--level", o.level, "Start level N (the scene at build index N)")
        ->type_name("N")
        ->excludes(scene)
        ->excludes(index);
    cli.add_option("--frames", o.frames, "Stop after this many frames")->type_name("N");
    cli.add_option("--expect", o.expect, "Exit 0 only when the level ends so: win, lose, no-win")
        ->type_name("OUTCOME")
        ->check(CLI::IsMember({"win", "lose", "no-win"}));
    cli.add_option("--seed", o.seed, "Seed of the random numbers")->type_name("N");
    cli.add_option("--replay", o.replay, "Play this pointer script (JSON)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile);
    cli.add_option("--record", o.record, "Record the pointer into this script")->type_name("FILE");
    cli.add_option("--screenshot", o.screenshot, "Write the last frame to this PNG")
        ->type_name("FILE");
    cli.add_option("--screenshot-dir", o.screenshotDir, "Write every K-th frame into this folder")
        ->type_name("DIR");
    cli.add_option("--screenshot-every", o.screenshotEvery, "K for --screenshot-dir")
        ->type_name("K")
        ->check(CLI::PositiveNumber);

    // The clash with --level is left to the checks after the parse, which word it together with
    // --headless and --replay.
    auto* edit = cli.add_option("--edit", o.edit, "Open level N in the level editor")
                     ->type_name("N")
                     ->excludes(scene)
                     ->excludes(index);
    cli.add_option("--edit-file", o.editFile,
                   "With --edit: the level file to edit (default: the level's scene)")
        ->type_name("FILE")
        ->needs(edit);
    cli.add_option("--edit-script", o.editScript,
                   "With --edit: run this editor command file (docs/editor.md)")
        ->type_name("FILE")
        ->check(CLI::ExistingFile)
        ->needs(edit);

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed); // CLI11 takes the arguments last first
    } catch (const CLI::ParseError& e) {
        // A failed parse ends here, so an unknown option beside --help gives the error and not the
        // help.
        err << "trufflo: " << firstLine(e.what()) << " (see trufflo --help)\n";
        r.exitCode = kUsageError;
        return r;
    }
    // One chain, so at most one of these messages is written; --help wins over --version, and both
    // skip the value checks.
    if (help) {
        printHelp(cli, out);
        r.exitCode = 0;
    } else if (version) {
        out << "trufflo " << ClassFlags::Version << "\n";
        r.exitCode = 0;
    } else if (o.frames < -1 || o.index < -1 || o.level < -1 ||
               (cli.count("--frames") && o.frames < 0) || (cli.count("--index") && o.index < 0) ||
               (cli.count("--level") && o.level < 0)) {
        err << "trufflo: --frames, --index and --level take a number of 0 or more\n";
        r.exitCode = kUsageError;
    } else if (o.level != -1 && (o.level < 1 || o.level > ClassFlags::CountLevels)) {
        err << "trufflo: --level takes a level number 1.." << ClassFlags::CountLevels << ", got "
            << o.level << "\n";
        r.exitCode = kUsageError;
    } else if (cli.count("--edit") && (o.edit < 1 || o.edit > ClassFlags::CountLevels)) {
        err << "trufflo: --edit takes a level number 1.." << ClassFlags::CountLevels << ", got "
            << o.edit << "\n";
        r.exitCode = kUsageError;
    } else if (o.edit > 0 && (o.headless || o.level >= 0 || !o.replay.empty())) {
        err << "trufflo: --edit opens a window of its own: not with --headless, --level or "
               "--replay\n";
        r.exitCode = kUsageError;
    } else if (!o.screenshotDir.empty() && o.screenshotEvery <= 0) {
        err << "trufflo: --screenshot-dir needs --screenshot-every K\n";
        r.exitCode = kUsageError;
    } else if (!o.gameData.empty() && !engine::holdsData(o.gameData)) {
        err << "trufflo: --data " << o.gameData.string()
            << ": no game data there (no build.json)\n";
        r.exitCode = kUsageError;
    }
    // An empty path would quietly mean "not given" (or the default folder).
    const std::pair<const char*, const std::filesystem::path*> paths[] = {
        {"--data", &o.gameData},         {"--data-dir", &o.dataDir},
        {"--screenshot", &o.screenshot}, {"--screenshot-dir", &o.screenshotDir},
        {"--record", &o.record},         {"--edit-file", &o.editFile}};
    for (const auto& [option, given] : paths)
        if (!r.exitCode && cli.count(option) > 0 && given->empty()) {
            err << "trufflo: " << option << " needs a path, got an empty one\n";
            r.exitCode = kUsageError;
        }
    // Tells a typed size from the default one; Game::init lets a typed size win over the
    // remembered window.
    o.sizeGiven = cli.count("--width") > 0 || cli.count("--height") > 0;
    return r;
}
