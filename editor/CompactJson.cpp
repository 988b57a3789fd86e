/*
 * Turns a JSON document into the scene files' compact text. compactSceneText rounds the whole tree
 * first, because the line breaks are chosen by the width of the final digits. It then puts every
 * top-level key but "objects" on the first line and hands each object to fmt, which tries the
 * one-line form of flat and splits only what does not fit.
 */
#include "editor/CompactJson.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace editor {

namespace {

constexpr size_t kWidth = 100;

// Python's repr of a float: the shortest text that reads back, with its ".0" and exponent
// rules (a value rounded to 1/1000 and not whole never needs an exponent below 1e16).
std::string floatText(double v) {
    char buf[40];
    // The first precision whose text reads back as the same double wins: 0.1 stops at one digit.
    // Seventeen digits are enough for any finite double.
    for (int precision = 1; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, v);
        if (std::strtod(buf, nullptr) == v)
            break;
    }
    std::string s = buf;
    // "%g" prints 5.0 as "5"; the ".0" keeps it a float for the next reader.
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s;
}

std::string flat(const Json& v) {
    switch (v.type()) {
    case Json::value_t::array: {
        std::string s = "[";
        for (size_t i = 0; i < v.size(); ++i)
            s += (i ? ", " : "") + flat(v[i]);
        return s + "]";
    }
    case Json::value_t::object: {
        std::string s = "{";
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            s += (first ? "" : ", ") + Json(it.key()).dump(-1, ' ', false) + ": " + flat(*it);
            first = false;
        }
        return s + "}";
    }
    case Json::value_t::number_float:
        return floatText(v.get<double>());
    default:
        return v.dump(-1, ' ', false);
    }
}

// Lengths count characters, not bytes, as the formatter's do.
size_t width(const std::string& s) {
    size_t n = 0;
    // A UTF-8 continuation byte (10xxxxxx) adds nothing, so a two-byte letter counts once.
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

std::string fmt(const Json& v, size_t indent) {
    const std::string one = flat(v);
    // `indent` is the column where the value starts. Scalars and empty containers cannot be split,
    // so they come back whole even when too long.
    if (indent + width(one) <= kWidth || !(v.is_array() || v.is_object()) || v.empty())
        return one;
    const std::string pad(indent + 1, ' ');
    if (v.is_array()) {
        std::vector<std::string> lines;
        std::string cur;
        for (const Json& x : v) {
            const std::string p = fmt(x, indent + 1);
            // An item that itself spans lines starts a new line. The 2 is the joining ", ": with a
            // pad of 2, a line of 90 and an item of 6 the sum is 100 and still fits.
            if (!cur.empty() && (p.find('\n') != std::string::npos ||
                                 pad.size() + width(cur) + 2 + width(p) > kWidth)) {
                lines.push_back(cur);
                cur = p;
            } else {
                cur = cur.empty() ? p : cur + ", " + p;
            }
        }
        lines.push_back(cur);
        std::string s = "[";
        for (size_t i = 0; i < lines.size(); ++i)
            s += (i ? ",\n" + pad : "") + lines[i];
        return s + "]";
    }
    std::string s = "{";
    bool first = true;
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string key = Json(it.key()).dump(-1, ' ', false) + ": ";
        // The value starts to the right of its key, so the key's width counts towards its indent.
        s += (first ? "" : ",\n" + pad) + key + fmt(*it, indent + 1 + width(key));
        first = false;
    }
    return s + "}";
}

} // namespace

Json roundedJson(const Json& v) {
    if (v.is_number_float()) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.3f", v.get<double>());
        const double r = std::strtod(buf, nullptr);
        // 2.0004 becomes "2.000" and then the integer 2, while 0.1256 stays the float 0.126. Below
        // 9e15 a double still holds whole numbers exactly, so the cast loses nothing.
        if (std::isfinite(r) && r == std::trunc(r) && std::fabs(r) < 9e15)
            return static_cast<int64_t>(r);
        return r;
    }
    if (v.is_array()) {
        Json out = Json::array();
        for (const Json& x : v)
            out.push_back(roundedJson(x));
        return out;
    }
    if (v.is_object()) {
        Json out = Json::object();
        for (auto it = v.begin(); it != v.end(); ++it)
            out[it.key()] = roundedJson(*it);
        return out;
    }
    return v;
}

std::string compactSceneText(const Json& doc) {
    const Json d = roundedJson(doc);
    std::string head = "{";
    for (auto it = d.begin(); it != d.end(); ++it)
        if (it.key() != "objects")
            head += Json(it.key()).dump() + ": " + flat(*it) + ", ";
    std::string body;
    const Json objects = d.contains("objects") ? d["objects"] : Json::array();
    // The leading space before each object is the indent of 1 given to fmt.
    for (size_t i = 0; i < objects.size(); ++i)
        body += (i ? ",\n " : " ") + fmt(objects[i], 1);
    return head + "\"objects\": [\n" + body + "\n]}\n";
}

} // namespace editor
