// trufflo_levelcheck: checks the rock outlines of scenes (enough corners, closed where meant, no
// crossing edges, an area to fill), the rules every level keeps (LevelRules.h), that the
// prefabs a scene uses load without fault and a level's piggy has its body
// (level/LevelRequirements.h), the build list's numbering, and that no two levels are near
// copies. Exit code 0 when everything is good, 1 when something is bad, 2 when a scene cannot be
// read.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "core/ClassFlags.h"
#include "engine/Log.h"
#include "engine/scene/SceneList.h"
#include "tools/levelcheck/LevelRules.h"
#include "tools/levelcheck/SceneRocks.h"

namespace {

// With fewer than three corners there is no area, direction or closing to speak of, so only the
// counts are printed.
std::string describe(const RockOutlineReport& r) {
    std::ostringstream s;
    s << r.points << " points, " << r.corners << " corners";
    if (r.corners >= 3)
        s << ", " << (r.closed ? "closed" : "open") << ", "
          << (r.counterClockwise ? "counter-clockwise" : "clockwise") << ", area " << r.area << ", "
          << r.triangles << (r.triangles == 1 ? " triangle" : " triangles");
    return s.str();
}

} // namespace

// Goes over the files twice: first for rock outlines through readSceneRocks, then for the level
// rules through checkLevel, each loading the scene into a fresh world. Both passes add to `bad`,
// which with `unreadable` decides the exit code.
int main(int argc, char** argv) {
    std::vector<std::string> scenes;
    std::filesystem::path dataDir = TRUFFLO_DATA_DIR;
    bool all = false;
    bool strict = false;
    bool quiet = false;
    bool verbose = false;
    // Compared with the result of levelcheck::likeness, where 1 means the same terrain and layout.
    double nearCopy = 0.8;
    CLI::App cli{"Checks the rock outlines of Trufflo scenes."};
    cli.add_option("scenes", scenes, "Scene names (data/scenes/NAME.json) or scene files");
    cli.add_flag("--all", all, "Every scene of the build list");
    cli.add_option("--data", dataDir, "The game's data folder")->check(CLI::ExistingDirectory);
    cli.add_flag("--strict", strict, "Warnings count as faults");
    cli.add_flag("--quiet", quiet, "Print only faults and the summary");
    cli.add_flag("--verbose", verbose, "Show the engine's log while scenes load");
    cli.add_option("--near-copy", nearCopy,
                   "Two levels alike beyond this (0..1, terrain and layout) are near copies")
        ->check(CLI::Range(0.0, 1.0));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help by the same exception, so exit() both prints the fitting text and
        // picks the code.
        return cli.exit(e);
    }
    // The scene's own faults are reported below; the engine's lines about the systems this
    // checker does not run (audio, animation) are noise here.
    engine::log::setLevel(
        verbose ? engine::log::Level::Warn
                : static_cast<engine::log::Level>(static_cast<int>(engine::log::Level::Error) + 1));

    std::vector<std::filesystem::path> files;
    engine::SceneList list;
    list.setSceneFolder(dataDir / "scenes");
    // A missing list stops the run only under --all. Scenes given by name are still checked, but
    // none of them is then treated as a level by isLevel.
    const bool haveList = list.loadFile(dataDir / "build.json");
    if (all) {
        if (!haveList) {
            std::cerr << "trufflo_levelcheck: cannot read " << (dataDir / "build.json") << "\n";
            return 2;
        }
        // Listed scenes without a file are passed over here instead of counting as unreadable;
        // checkBuildList speaks up for the missing levels further down.
        for (int i = 0; i < list.count(); ++i)
            if (list.exists(*list.nameAt(i)))
                files.push_back(list.fileFor(*list.nameAt(i)));
    }
    // A level is a scene at build index 1..CountLevels.
    auto isLevel = [&](const std::filesystem::path& file) {
        // Without a list the index is -1, so the answer is false. Index 0 is outside the range
        // too.
        int index = haveList ? list.indexOf(file.stem().string()) : -1;
        return index >= 1 && index <= ClassFlags::CountLevels;
    };
    for (const auto& s : scenes) {
        std::filesystem::path p(s);
        // An argument ending in .json is taken as a path as it stands. Anything else is a scene
        // name: "Level_3" becomes scenes/Level_3.json in the data folder.
        files.push_back(p.extension() == ".json" ? p : dataDir / "scenes" / (s + ".json"));
    }
    // Also reached with --all when none of the listed scenes has a file.
    if (files.empty()) {
        std::cerr << "trufflo_levelcheck: name a scene or give --all\n";
        return 2;
    }

    int bad = 0, unreadable = 0, outlines = 0;
    for (const auto& file : files) {
        if (!std::filesystem::exists(file)) {
            std::cout << file.string() << ": no such scene file\n";
            // Counted and passed over, so one missing file does not keep the other scenes from
            // being checked.
            ++unreadable;
            continue;
        }
        levelcheck::SceneRocks found = levelcheck::readSceneRocks(file, dataDir, isLevel(file));
        if (!found.loaded) {
            std::cout << file.string() << ": cannot be read\n";
            for (const auto& e : found.loadErrors)
                std::cout << "  " << e << "\n";
            ++unreadable;
            continue;
        }
        std::cout << file.stem().string() << ": " << found.outlines.size() << " outline"
                  << (found.outlines.size() == 1 ? "" : "s") << "\n";
        // Printed as notes that leave `bad` alone. For a level file the same errors come back from
        // checkLevel as faults and are counted there.
        for (const auto& e : found.loadErrors)
            std::cout << "  note: the scene has a fault: " << e << "\n";
        // A prefab fault or a level piggy without its body makes the scene bad.
        for (const auto& e : found.prefabErrors)
            std::cout << "  error: a prefab it uses has a fault: " << e << "\n";
        for (const auto& e : found.levelFaults)
            std::cout << "  error: " << e << "\n";
        // Adds at most one per scene, however many errors were printed. The outlines below add one
        // each.
        bad += !found.prefabErrors.empty() || !found.levelFaults.empty();
        for (const auto& o : found.outlines) {
            ++outlines;
            // Under --strict a warning alone makes an outline bad.
            bool faulty = !o.report.ok() || (strict && !o.report.warnings.empty());
            bad += faulty;
            // The outline was already counted above, so --quiet changes what is printed but not
            // the totals or the exit code.
            if (quiet && !faulty)
                continue;
            std::cout << "  " << o.path << " (" << o.kind << "): " << describe(o.report)
                      << (faulty ? "  BAD" : "  ok") << "\n";
            if (!o.line.empty() && !quiet)
                std::cout << "    line " << o.line << "\n";
            for (const auto& e : o.report.errors)
                std::cout << "    error: " << e << "\n";
            for (const auto& w : o.report.warnings)
                std::cout << "    warning: " << w << "\n";
        }
        for (const auto& n : found.notes)
            std::cout << "  note: " << n << "\n";
    }
    // The level rules, the build list and the near-copy check.
    int faults = 0, warnings = 0;
    // Under --strict a warning is printed and counted as a fault, so it also reaches the exit
    // code.
    auto report = [&](const levelcheck::Finding& f) {
        if (f.fault || strict) {
            std::cout << f.text << "\n";
            ++faults;
        } else {
            std::cout << "warning: " << f.text << "\n";
            ++warnings;
        }
    };
    std::vector<levelcheck::Footprint> levels;
    for (const auto& file : files) {
        // The level rules go by file name, not by build index: the name has to begin with "Level_"
        // and hold no hyphen, so "Level_5-b" is left out. Missing files were already reported in
        // the first pass.
        if (!std::filesystem::exists(file) || file.stem().string().rfind("Level_", 0) != 0 ||
            file.stem().string().find('-') != std::string::npos)
            continue;
        levelcheck::LevelReport r = levelcheck::checkLevel(file, dataDir);
        for (const auto& f : r.findings)
            report(f);
        // Only the footprint is kept for the comparison below; the findings have been printed by
        // now.
        levels.push_back(std::move(r.footprint));
    }
    // The numbering concerns the whole list, so it is checked only when the whole list was asked
    // for.
    if (all)
        for (const auto& f : levelcheck::checkBuildList(dataDir))
            report(f);
    // Compares each pair once, which for 79 levels is 79 * 78 / 2 = 3081 comparisons.
    for (size_t i = 0; i < levels.size(); ++i)
        for (size_t j = i + 1; j < levels.size(); ++j) {
            const double k = levelcheck::likeness(levels[i], levels[j]);
            if (verbose)
                std::cout << "likeness " << levels[i].name << " " << levels[j].name << ": " << k
                          << "\n";
            // Strictly greater: with --near-copy 1 even identical levels are not reported, because
            // likeness goes no higher than 1.
            if (k > nearCopy)
                report({true, levels[i].name + " and " + levels[j].name +
                                  " are near copies (likeness " + std::to_string(k) + " > " +
                                  std::to_string(nearCopy) + ")"});
        }
    std::cout << levels.size() << " level" << (levels.size() == 1 ? "" : "s") << " checked, "
              << faults << " fault" << (faults == 1 ? "" : "s") << ", " << warnings << " warning"
              << (warnings == 1 ? "" : "s") << "\n";
    // Joins the rule faults to the bad outlines and scenes, so the last line and the exit code
    // cover both passes.
    bad += faults;

    std::cout << outlines << " outline" << (outlines == 1 ? "" : "s") << " in " << files.size()
              << " scene" << (files.size() == 1 ? "" : "s") << ", " << bad << " bad";
    if (unreadable)
        std::cout << ", " << unreadable << " scene" << (unreadable == 1 ? "" : "s")
                  << " unreadable";
    std::cout << "\n";
    // A scene that could not be read outranks faults found elsewhere, so 2 may also mean that
    // there were bad outlines.
    return unreadable ? 2 : (bad ? 1 : 0);
}
