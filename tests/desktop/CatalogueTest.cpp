// The message catalogues: msgfmt's .mo files read back, English for what a catalogue lacks, the
// system locale's language, and every text of the game's data translated into Russian.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>

#include "engine/scene/Json.h"
#include "engine/text/MessageCatalogue.h"
#include "engine/text/Translations.h"

namespace fs = std::filesystem;

namespace {

// Tests the path of a translated text from a .po source through msgfmt and the .mo reader to the
// string shown. The small catalogues are compiled into temporary folders with the layout that
// Translations searches, and broken ones are written there by hand. The last test uses the
// catalogue made by the build, found under this path, and compares it with the texts in the game's
// data.
const fs::path kLocale = fs::path(TRUFFLO_GENERATED_DIR) / "locale";

// Compiles a .po text with the build's msgfmt into <dir>/<lang>/LC_MESSAGES/trufflo.mo.
fs::path compile(const fs::path& dir, const std::string& lang, const std::string& po) {
    fs::path out = dir / lang / "LC_MESSAGES";
    fs::create_directories(out);
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before msgfmt reads it.
    std::ofstream(dir / (lang + ".po")) << po;
    // The single quotes keep paths with spaces whole in the shell.
    std::string cmd = std::string(TRUFFLO_MSGFMT) + " -o '" + (out / "trufflo.mo").string() +
                      "' '" + (dir / (lang + ".po")).string() + "'";
    // An ASSERT cannot be used here, because it returns without a value and this function must
    // return a path.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    return out / "trufflo.mo";
}

// Owns a folder for the length of one test. It is removed with all its contents when the object
// goes out of scope, also when an ASSERT leaves the test early.
struct TempDir {
    fs::path path;
    TempDir() {
        std::random_device rd;
        path = fs::temp_directory_path() / ("trufflo-po-" + std::to_string(rd()));
        fs::create_directories(path);
    }
    ~TempDir() {
        // The error code form does not throw on a failed removal. An exception leaving a
        // destructor would end the whole program.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// In a .po file the entry with the empty msgid is the header. It tells msgfmt that the Cyrillic
// text below is UTF-8.
const char* kHeader = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";

} // namespace

// A text can be missing in three ways: empty, fuzzy or not there at all. msgfmt leaves the first
// two out of the .mo file, so all three end as a failed lookup that returns the English msgid.
TEST(Catalogue, AMissingRussianStringFallsBackToEnglish) {
    TempDir dir;
    compile(dir.path, "ru",
            std::string(kHeader) +
                "msgid \"Play\"\nmsgstr \"Играть\"\n\n"
                "msgid \"Pause\"\nmsgstr \"\"\n\n"                  // left untranslated
                "#, fuzzy\nmsgid \"Shop\"\nmsgstr \"Лавка?\"\n\n"); // fuzzy: msgfmt drops it
    engine::Translations t;
    t.setLocaleRoots({dir.path});
    ASSERT_TRUE(t.setLanguage("ru"));
    EXPECT_EQ(t.language(), "ru");
    EXPECT_EQ(t.translate("Play"), "Играть");
    EXPECT_EQ(t.translate("Pause"), "Pause");
    EXPECT_EQ(t.translate("Shop"), "Shop");
    EXPECT_EQ(t.translate("Not in the catalogue at all"), "Not in the catalogue at all");
    // English is listed although the folder holds only a Russian catalogue, because it needs none.
    EXPECT_EQ(t.available(), (std::vector<std::string>{"en", "ru"}));

    // Back to English, and a language without a catalogue stays English.
    ASSERT_TRUE(t.setLanguage("en"));
    EXPECT_EQ(t.translate("Play"), "Play");
    // A refused language returns false and leaves the current one in use.
    EXPECT_FALSE(t.setLanguage("de"));
    EXPECT_EQ(t.language(), "en");
    EXPECT_EQ(t.translate("Play"), "Play");
}

TEST(Catalogue, BrokenFilesAreRefusedAndKeepEnglish) {
    engine::MessageCatalogue c;
    std::string error;
    EXPECT_FALSE(c.parse("", &error));
    EXPECT_FALSE(c.parse(std::string(40, 'x'), &error));
    EXPECT_NE(error.find("magic"), std::string::npos) << error;
    // A good header whose string table points past the end.
    std::string truncated = {'\xde', '\x12', '\x04', '\x95', 0, 0, 0, 0, 5, 0, 0, 0, 28, 0,
                             0,      0,      68,     0,      0, 0, 0, 0, 0, 0, 0, 0, 0,  0};
    EXPECT_FALSE(c.parse(truncated, &error));
    // After failed parses the catalogue can still be asked, and gives back the text it was given.
    EXPECT_EQ(c.translate("Play"), "Play");

    TempDir dir;
    fs::create_directories(dir.path / "ru" / "LC_MESSAGES");
    // The file has the right place and name but bad content, so setLanguage must fail on reading
    // it, not on finding it.
    std::ofstream(dir.path / "ru" / "LC_MESSAGES" / "trufflo.mo") << "not a catalogue";
    engine::Translations t;
    t.setLocaleRoots({dir.path});
    EXPECT_FALSE(t.setLanguage("ru"));
    EXPECT_EQ(t.language(), "en");
}

// LANGUAGE goes before LANG, LC_ALL before LC_MESSAGES, and LC_MESSAGES before LANG. An empty
// LANGUAGE counts as unset, and of a list such as "ru:en" the first entry is taken. Region,
// encoding and modifier are ignored, as is case, so "RU_ru@latin" gives ru.
TEST(Catalogue, LanguageFollowsTheSystemLocale) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;
    };
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        {{{"LANG", "C.UTF-8"}}, "en"},
        {{{"LANG", "POSIX"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_UA"}}, "ru"},
        {{{"LC_MESSAGES", "ru_RU"}, {"LC_ALL", "en_US.UTF-8"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}, "ru"},
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", ""}}, "ru"},
        {{{"LANG", "RU_ru@latin"}}, "ru"},
    };
    for (const Case& c : cases) {
        // Stands in for the real getenv, with nullptr for an unset name, so the result does not
        // depend on the machine's own locale. The pointers stay valid because the maps live in
        // cases.
        auto getenv = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string shown;
        for (auto& [k, v] : c.env)
            shown += k + "=" + v + " ";
        EXPECT_EQ(engine::Translations::systemLanguage(getenv), c.expected) << shown;
    }
}

// Every text a player reads in the game's data has its Russian translation: the texts of
// the scenes and resources, except numbers and the number prefixes ("L-", "v-", "b-").
TEST(Catalogue, RussianCoversEveryTextOfTheData) {
    engine::MessageCatalogue ru;
    std::string error;
    ASSERT_TRUE(ru.load(kLocale / "ru" / "LC_MESSAGES" / "trufflo.mo", &error)) << error;
    std::set<std::string> texts;
    // A std::function, because the lambda has to call itself by name to go down into nested
    // objects and arrays.
    std::function<void(const engine::Json&)> walk = [&](const engine::Json& j) {
        if (j.is_object()) {
            if (j.contains("type") && j["type"] == "UIText" && j.contains("text") &&
                j["text"].is_string())
                texts.insert(j["text"].get<std::string>());
            for (auto& [k, v] : j.items())
                walk(v);
        } else if (j.is_array()) {
            for (auto& v : j)
                walk(v);
        }
    };
    for (const char* folder : {"scenes", "resources"})
        for (auto& e : fs::recursive_directory_iterator(fs::path(TRUFFLO_DATA_DIR) / folder))
            if (e.path().extension() == ".json") {
                std::ifstream in(e.path());
                // With exceptions turned off, a file that does not parse gives a value that is
                // neither object nor array, and walk passes over it.
                walk(engine::Json::parse(in, nullptr, false));
            }
    // Skips "12", "L-7", a bare "v-" and the empty text. "Level 3" does not match and so needs a
    // translation.
    const std::regex notWords("^([A-Za-z]-)?[0-9+ ]*$");
    int checked = 0;
    for (const std::string& text : texts) {
        if (std::regex_match(text, notWords))
            continue;
        ++checked;
        // EXPECT lets the loop go on, so one run lists all the texts without a translation.
        EXPECT_TRUE(ru.has(text)) << "no Russian for \"" << text << "\"";
    }
    // Without this, a wrong folder or a changed data format would leave no texts to check, and the
    // test would pass for nothing.
    EXPECT_GT(checked, 30);
}
