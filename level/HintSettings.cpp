/*
 * Finds the hint's settings file and reads it over the built-in defaults. of() builds the path
 * with dataFile() and passes it to load(), which checks each value through readInt(). Failures are
 * logged rather than thrown, so the caller gets a usable HintSettings even from an unreadable or
 * malformed file.
 */
#include "level/HintSettings.h"

#include <fstream>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DataLocation.h"
#include "engine/scene/Json.h"

namespace {
constexpr int kMaxPrice = 1'000'000;
constexpr int kMaxLosses = 1000;

// The whole number under `key` in [0, max] into `out`; false (and a log line) when it is not.
bool readInt(const engine::Json& doc, const char* key, int max, const std::string& file, int& out) {
    // An absent key is no error: the default already in `out` stays and nothing is logged.
    if (!doc.contains(key))
        return true;
    const engine::Json& v = doc[key];
    // The type test comes first because get() throws on a string, for example. Reading as long
    // long lets the range test see 4294967296, which could become 0 in an int and make hints free.
    if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > max) {
        engine::log::error(file + ": /" + key + ": expected a whole number in [0, " +
                           std::to_string(max) + "]; the default " + std::to_string(out) +
                           " stays");
        return false;
    }
    out = v.get<int>();
    return true;
}
} // namespace

HintSettings HintSettings::load(const std::filesystem::path& file) {
    HintSettings s;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::error(file.string() + ": cannot be read; the hint costs " +
                           std::to_string(s.price) + " coins");
        return s;
    }
    // The false turns parse exceptions off, so bad text comes back as a discarded value, tested
    // next.
    engine::Json doc = engine::Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log::error(file.string() + ": expected an object with \"price\" and " +
                           "\"freeAfterLossesInARow\"");
        return s;
    }
    // The results are ignored because each key stands alone: a bad price still lets the loss count
    // load.
    readInt(doc, "price", kMaxPrice, file.string(), s.price);
    readInt(doc, "freeAfterLossesInARow", kMaxLosses, file.string(), s.freeAfterLossesInARow);
    return s;
}

std::filesystem::path HintSettings::dataFile(engine::World& world, const std::string& relative) {
    // The data folder holds settings/ and replays/ beside resources/; a world without roots
    // (some tests) reads the build tree's data.
    std::error_code ec;
    for (const std::filesystem::path& root : world.resources().roots()) {
        // A root of data/resources gives data/settings/hint.json.
        std::filesystem::path file = root.parent_path() / relative;
        if (std::filesystem::is_regular_file(file, ec))
            return file;
    }
    if (auto tree = engine::buildTreeData(engine::runningExecutable()))
        return tree->root / relative;
    // The last resort is relative to the working directory; its existence is not checked here.
    return relative;
}

HintSettings HintSettings::of(engine::World& world) {
    return load(dataFile(world, "settings/hint.json"));
}
