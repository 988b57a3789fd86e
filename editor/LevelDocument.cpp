/*
 * Keeps a level as one JSON tree with no parsed copy beside it: getters read an entry afresh by
 * index, setters change it in place. Text enters through parse, which checks the shape that the
 * index calls rely on, and leaves through compactText. Numbers are rounded on parse and again in
 * the setters, so comparing two documents compares like with like. Getters answer missing or
 * mistyped keys with a default, and several setters drop a key instead of storing that default.
 */
#include "editor/LevelDocument.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace editor {

namespace {

float number(const Json& v, float fallback) {
    return v.is_number() ? v.get<float>() : fallback;
}

// Writes a value as the compact form will hold it, so an edit and a reload compare equal.
Json rounded(float v) {
    return roundedJson(Json(static_cast<double>(v)));
}

} // namespace

LevelDocument LevelDocument::blank(const std::string& basePrefab) {
    LevelDocument d;
    d.objects().push_back({{"prefab", basePrefab}});
    return d;
}

std::optional<LevelDocument> LevelDocument::parse(std::string_view text, std::string& error) {
    // With exceptions off, a syntax error comes back as a discarded value instead of a throw.
    Json doc = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    // The order matters: doc["objects"] would throw on an array and would insert a null into an
    // object that lacks the key.
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        error = "not a scene: expected {\"objects\": [...]}";
        return std::nullopt;
    }
    for (size_t i = 0; i < doc["objects"].size(); ++i)
        if (!doc["objects"][i].is_object()) {
            error = "/objects/" + std::to_string(i) + ": expected an object";
            return std::nullopt;
        }
    LevelDocument d;
    d.doc_ = roundedJson(doc);
    return d;
}

std::optional<LevelDocument> LevelDocument::load(const std::filesystem::path& file,
                                                 std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream s;
    s << in.rdbuf();
    auto d = parse(s.str(), error);
    if (!d)
        error = file.string() + ": " + error;
    return d;
}

std::string LevelDocument::compactText() const {
    return compactSceneText(doc_);
}

bool LevelDocument::save(const std::filesystem::path& file, std::string& error) const {
    // Written beside the file and moved over it, so a failed write leaves the old level.
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary);
        out << compactText();
        if (!out) {
            error = tmp.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        error = file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

// Returns the first match in file order. An entry without a string name reads as empty, so an
// empty name finds the first unnamed entry.
int LevelDocument::find(std::string_view name) const {
    for (int i = 0; i < count(); ++i)
        if (this->name(i) == name)
            return i;
    return -1;
}

std::string LevelDocument::name(int i) const {
    const Json& e = entry(i);
    // contains comes first here and in the other getters, because operator[] on a const Json must
    // not be given a missing key.
    if (e.contains("name") && e["name"].is_string())
        return e["name"].get<std::string>();
    return {};
}

std::string LevelDocument::prefab(int i) const {
    const Json& e = entry(i);
    return e.contains("prefab") && e["prefab"].is_string() ? e["prefab"].get<std::string>() : "";
}

// A list under two items reads as the origin. In a longer one a component that is no number
// becomes 0 by itself, so ["a", 3] gives (0, 3).
engine::Vec2 LevelDocument::position(int i) const {
    const Json& e = entry(i);
    if (!e.contains("position") || !e["position"].is_array() || e["position"].size() < 2)
        return {0, 0};
    return {number(e["position"][0], 0), number(e["position"][1], 0)};
}

float LevelDocument::rotation(int i) const {
    const Json& e = entry(i);
    return e.contains("rotation") ? number(e["rotation"], 0) : 0.0f;
}

engine::Vec2 LevelDocument::scale(int i) const {
    const Json& e = entry(i);
    if (!e.contains("scale"))
        return {1, 1};
    const Json& s = e["scale"];
    if (s.is_number())
        return {s.get<float>(), s.get<float>()};
    if (s.is_array() && s.size() >= 2)
        return {number(s[0], 1), number(s[1], 1)};
    return {1, 1};
}

// Rebuilds the array: moving [1, 2, 5] to (3, 4) gives [3, 4, 5]. Items after the third are
// dropped.
void LevelDocument::setPosition(int i, engine::Vec2 p) {
    Json& e = at(i);
    Json pos = {rounded(p.x), rounded(p.y)};
    if (e.contains("position") && e["position"].is_array() && e["position"].size() > 2)
        pos.push_back(e["position"][2]); // the depth stays
    e["position"] = pos;
}

// Zero is stored as no key at all, which rotation() reads back as 0.
void LevelDocument::setRotation(int i, float degrees) {
    Json& e = at(i);
    if (degrees == 0 && e.contains("rotation"))
        e.erase("rotation");
    else if (degrees != 0)
        e["rotation"] = rounded(degrees);
}

// Stores the shortest form that scale() can read: (1, 1) drops the key, (2, 2) becomes 2 and (2,
// 1) becomes [2, 1].
void LevelDocument::setScale(int i, engine::Vec2 s) {
    Json& e = at(i);
    if (s.x == 1 && s.y == 1)
        e.erase("scale");
    else if (s.x == s.y)
        e["scale"] = rounded(s.x);
    else
        e["scale"] = {rounded(s.x), rounded(s.y)};
}

bool LevelDocument::rename(int i, const std::string& name) {
    if (name.empty())
        return false;
    // The empty name is refused before this, since find would match it to an unnamed entry.
    // Finding i itself is no clash.
    const int other = find(name);
    if (other >= 0 && other != i)
        return false;
    at(i)["name"] = name;
    return true;
}

// Hands out a copy, so changing the result leaves the document alone; edits go through setOverride
// and removeOverride.
Json LevelDocument::overrides(int i) const {
    const Json& e = entry(i);
    return e.contains("set") && e["set"].is_object() ? e["set"] : Json::object();
}

void LevelDocument::setOverride(int i, const std::string& key, const Json& value) {
    Json& e = at(i);
    if (!e.contains("set") || !e["set"].is_object())
        e["set"] = Json::object();
    e["set"][key] = roundedJson(value);
}

void LevelDocument::removeOverride(int i, const std::string& key) {
    Json& e = at(i);
    if (!e.contains("set") || !e["set"].is_object())
        return;
    e["set"].erase(key);
    // An emptied set goes too, so the entry equals one that never had overrides.
    if (e["set"].empty())
        e.erase("set");
}

// An empty array counts as an outline, so kindOf still sees a rock when outline() returns no
// points.
bool LevelDocument::hasOutline(int i) const {
    const Json o = overrides(i);
    return o.contains(kOutlineKey) && o[kOutlineKey].is_array();
}

std::vector<engine::Vec2> LevelDocument::outline(int i) const {
    std::vector<engine::Vec2> pts;
    const Json o = overrides(i);
    if (!o.contains(kOutlineKey) || !o[kOutlineKey].is_array())
        return pts;
    // Items that are not pairs are skipped, which shifts the indices of the points after them.
    for (const Json& p : o[kOutlineKey])
        if (p.is_array() && p.size() >= 2)
            pts.push_back({number(p[0], 0), number(p[1], 0)});
    return pts;
}

void LevelDocument::setOutline(int i, const std::vector<engine::Vec2>& points) {
    // An explicit array, so that an empty outline is stored as [] and not as null, which
    // hasOutline would deny.
    Json list = Json::array();
    for (engine::Vec2 p : points)
        list.push_back({rounded(p.x), rounded(p.y)});
    setOverride(i, kOutlineKey, list);
}

std::string LevelDocument::uniqueName(const std::string& base) const {
    if (find(base) < 0)
        return base;
    // With peg and peg2 taken, base peg tries peg2 and then returns peg3.
    for (int n = 2;; ++n)
        if (find(base + std::to_string(n)) < 0)
            return base + std::to_string(n);
}

int LevelDocument::add(const std::string& prefabPath, const std::string& base, engine::Vec2 at) {
    Json e = {{"prefab", prefabPath},
              {"name", uniqueName(base)},
              {"position", {rounded(at.x), rounded(at.y)}}};
    objects().push_back(e);
    return count() - 1;
}

// Without position, rotation and scale keys the getters give (0, 0), 0 and (1, 1), so the points
// passed in are world points as they stand. The entry is pushed first because setOutline edits it
// by index.
int LevelDocument::addRock(const std::string& prefabPath, const std::string& base,
                           const std::vector<engine::Vec2>& points) {
    objects().push_back({{"prefab", prefabPath}, {"name", uniqueName(base)}});
    setOutline(count() - 1, points);
    return count() - 1;
}

// Later entries move down by one, so indices held above i must be lowered. The index must exist.
void LevelDocument::remove(int i) {
    objects().erase(static_cast<size_t>(i));
}

std::string defaultNameFor(const std::string& prefabPath) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept. A path ending in a slash
    // leaves nothing, which becomes "object".
    std::string n = prefabPath.substr(prefabPath.find_last_of('/') + 1);
    if (!n.empty())
        n[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(n[0])));
    return n.empty() ? "object" : n;
}

} // namespace editor
