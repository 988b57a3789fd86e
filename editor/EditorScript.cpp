/*
 * Reads the editor's command file into commands and runs those that change the document. One table
 * of verbs serves both the parser and isDocumentCommand. The parser checks only verbs and argument
 * counts; names, numbers and outlines are checked when a command runs, since an earlier command
 * may have made the object it names. An edit is checked before history.edit() is called, so a
 * refused command leaves no undo step behind.
 */
#include "editor/EditorScript.h"

#include <cstdlib>
#include <map>
#include <sstream>

#include "editor/Outline.h"

namespace editor {

namespace {

// What the parser accepts for a verb, counted without the verb itself, and whether the command
// changes the document.
struct Shape {
    int minArgs;
    int maxArgs; // -1: any number
    bool document;
};

// A rock needs at least 7 arguments: its name and three corners of two numbers. The table is built
// on first use and then shared.
const std::map<std::string, Shape>& verbs() {
    static const std::map<std::string, Shape> v = {
        {"place", {4, 4, true}},          {"rock", {7, -1, true}},
        {"move", {3, 3, true}},           {"rotate", {2, 2, true}},
        {"scale", {2, 3, true}},          {"set", {3, -1, true}},
        {"unset", {2, 2, true}},          {"delete", {1, 1, true}},
        {"point", {3, 5, true}},          {"undo", {0, 0, true}},
        {"select", {1, 1, false}},        {"save", {0, 0, false}},
        {"play", {0, 0, false}},          {"stop", {0, 0, false}},
        {"wait", {1, 1, false}},          {"wait-proof", {0, 0, false}},
        {"expect-proven", {0, 0, false}}, {"save-replay", {0, 0, false}},
        {"screenshot", {1, 1, false}},    {"quit", {0, 0, false}}};
    return v;
}

// The whole word must be a number: strtof stops at the "x" of "1.5x", so `end` is not at the
// terminator and the word is refused.
bool readNumber(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && end && *end == '\0';
}

} // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, std::string& error) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // Without a '#' find gives npos and substr keeps the whole line.
        const std::string body = line.substr(0, line.find('#'));
        std::istringstream words(body);
        ScriptCommand c;
        c.line = number;
        // Blank and comment lines hold no verb. They are skipped after being counted, so the
        // numbers in errors match the file.
        if (!(words >> c.verb))
            continue;
        // `set`'s value is the rest of the line (JSON may hold spaces).
        if (c.verb == "set") {
            std::string name, key, rest;
            words >> name >> key;
            std::getline(words, rest);
            const auto first = rest.find_first_not_of(" \t");
            // Only the parts that are there are added, so the count check below catches what is
            // missing: "set NAME KEY" gives 2 arguments where 3 are needed.
            if (!name.empty())
                c.args.push_back(name);
            if (!key.empty())
                c.args.push_back(key);
            if (first != std::string::npos)
                c.args.push_back(rest.substr(first));
        } else {
            for (std::string w; words >> w;)
                c.args.push_back(w);
        }
        const auto it = verbs().find(c.verb);
        if (it == verbs().end()) {
            error = "line " + std::to_string(number) + ": unknown command '" + c.verb + "'";
            return std::nullopt;
        }
        const int n = static_cast<int>(c.args.size());
        const Shape& s = it->second;
        // A rock's count must be odd, the name plus pairs: 8 arguments would leave an x without
        // its y.
        if (n < s.minArgs || (s.maxArgs >= 0 && n > s.maxArgs) ||
            (c.verb == "rock" && n % 2 == 0)) {
            error = "line " + std::to_string(number) + ": '" + c.verb + "' with " +
                    std::to_string(n) + " arguments";
            return std::nullopt;
        }
        out.push_back(std::move(c));
    }
    return out;
}

bool isDocumentCommand(const ScriptCommand& c) {
    const auto it = verbs().find(c.verb);
    return it != verbs().end() && it->second.document;
}

// Relies on parseScript having checked the argument counts: the arguments are indexed here without
// another check.
bool applyDocumentCommand(EditHistory& history, const ScriptCommand& c, std::string& error) {
    const auto& a = c.args;
    const std::string at = "line " + std::to_string(c.line) + ": ";
    if (c.verb == "undo") {
        if (!history.undo()) {
            error = at + "nothing to undo";
            return false;
        }
        return true;
    }
    std::vector<float> numbers;
    // Reads the arguments from `first` on into `numbers`, starting afresh; at the first bad word
    // it sets `error` and stops.
    auto numbersFrom = [&](size_t first) {
        numbers.clear();
        for (size_t i = first; i < a.size(); ++i) {
            float v = 0;
            if (!readNumber(a[i], v)) {
                error = at + "'" + a[i] + "' is not a number";
                return false;
            }
            numbers.push_back(v);
        }
        return true;
    };
    const LevelDocument& doc = history.doc();
    if (c.verb == "place" || c.verb == "rock") {
        // `place` has the name second, after the prefab, and `rock` has it first. A taken name is
        // refused because later commands find objects by name.
        if (doc.find(a[c.verb == "place" ? 1 : 0]) >= 0) {
            error = at + "an object is named '" + a[c.verb == "place" ? 1 : 0] + "' already";
            return false;
        }
        if (!numbersFrom(c.verb == "place" ? 2 : 1))
            return false;
        if (c.verb == "place") {
            history.edit().add(a[0], a[1], {numbers[0], numbers[1]});
            return true;
        }
        outline::Points corners;
        for (size_t i = 0; i + 1 < numbers.size(); i += 2)
            corners.push_back({numbers[i], numbers[i + 1]});
        const outline::Points points = outline::closed(corners);
        const RockOutlineReport report = outline::check(points);
        if (!report.ok()) {
            error = at + "rock '" + a[0] + "': " + report.errors.front();
            return false;
        }
        LevelDocument& d = history.edit();
        // The season's terrain prefab, named after the level base's season.
        std::string base = d.count() > 0 ? d.prefab(0) : "";
        // The text after the last '/': "A/B/Winter" gives "Winter". Without a slash npos + 1 is 0
        // and the whole name is kept; an empty one falls back to Summer below.
        std::string season = base.substr(base.find_last_of('/') + 1);
        d.addRock("Prefabs/Fons/" + (season.empty() ? "Summer" : season) + "/terrain", a[0],
                  points);
        return true;
    }
    // From here on the first argument names an existing object.
    const int i = doc.find(a[0]);
    if (i < 0) {
        error = at + "no object named '" + a[0] + "'";
        return false;
    }
    if (c.verb == "delete") {
        history.edit().remove(i);
        return true;
    }
    if (c.verb == "unset") {
        history.edit().removeOverride(i, a[1]);
        return true;
    }
    if (c.verb == "set") {
        // With exceptions off a syntax error gives a discarded value instead of a throw.
        const Json value = Json::parse(a[2], nullptr, false);
        if (value.is_discarded()) {
            error = at + "the value is not JSON: " + a[2];
            return false;
        }
        history.edit().setOverride(i, a[1], value);
        return true;
    }
    if (c.verb == "point") {
        const std::string& how = a[1];
        if (!doc.hasOutline(i)) {
            error = at + "'" + a[0] + "' has no outline";
            return false;
        }
        if (!numbersFrom(2))
            return false;
        // A copy: the document keeps its old outline until the changed one has passed the check
        // below.
        outline::Points p = doc.outline(i);
        // Corners count from 0. The parser's minimum of three arguments ensures that there is a
        // first number.
        const int corner = static_cast<int>(numbers[0]);
        if (corner < 0 || corner >= outline::cornerCount(p) ||
            (how != "delete" && numbers.size() != 3) || (how == "delete" && numbers.size() != 1)) {
            error = at + "point " + how + ": no corner " + a[2] + " or a wrong count of numbers";
            return false;
        }
        // deleteCorner runs inside the last condition, and only for "delete". An unknown word and
        // a refused deletion therefore end in the same error.
        if (how == "add")
            outline::insertAfter(p, corner, {numbers[1], numbers[2]});
        else if (how == "move")
            outline::moveCorner(p, corner, {numbers[1], numbers[2]});
        else if (how != "delete" || !outline::deleteCorner(p, corner)) {
            error = at + "point: '" + how + "' refused (add, move, delete; a rock keeps 3 corners)";
            return false;
        }
        const RockOutlineReport report = outline::check(p);
        if (!report.ok()) {
            error = at + "rock '" + a[0] + "': " + report.errors.front();
            return false;
        }
        history.edit().setOutline(i, p);
        return true;
    }
    // What is left is move, rotate and scale, whose arguments after the name are all numbers.
    // `scale` with one number uses it for both axes.
    if (!numbersFrom(1))
        return false;
    LevelDocument& d = history.edit();
    if (c.verb == "move")
        d.setPosition(i, {numbers[0], numbers[1]});
    else if (c.verb == "rotate")
        d.setRotation(i, numbers[0]);
    else if (c.verb == "scale")
        d.setScale(i, {numbers[0], numbers.size() > 1 ? numbers[1] : numbers[0]});
    return true;
}

} // namespace editor
