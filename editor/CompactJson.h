#pragma once
// The compact form of scene files, the same text scripts/scenefmt.py writes: numbers rounded to
// 1/1000 (a whole one written as an integer), an object on one line when it fits in 100
// columns, else a list packs its items into full lines and an object puts each key on a line.

#include <nlohmann/json.hpp>
#include <string>

namespace editor {

using Json = nlohmann::ordered_json;

// Numbers rounded as the formatter rounds them (to 1/1000, half to even on the exact value).
Json roundedJson(const Json& v);
// A scene document ({"objects": [...]}, other keys first) in the compact form.
std::string compactSceneText(const Json& doc);

} // namespace editor
