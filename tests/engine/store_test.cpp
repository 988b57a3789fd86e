// The preference store: typed values with the reader's default, durability across reopen and
// kill, recovery from damaged files and failed writes, and where the save file lives.

#include "engine/Log.h"
#include "engine/store/PreferenceStore.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <regex>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using engine::PreferenceStore;
using engine::PrefValue;

namespace {

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "trufflo-store-XXXXXX").string();
        // mkdtemp replaces the X's in the buffer it is given and creates the folder in the same
        // call, so tests running side by side get different folders. That is why the string must
        // be writable and why path_ is set from it only afterwards.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // A destructor must not throw, so a failed removal is dropped and at worst leaves a folder
        // behind.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    // A copy would delete the folder at the end of its own life while the other object still used
    // it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A missing file reads as an empty string, not as an error. DamagedFileTest relies on this to tell
// whether there was a -wal file at all.
std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same count and seed give the same bytes each time, so a test can build its expected content
// by a second call instead of keeping the first result.
std::string randomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random() & 0xff);
    return bytes;
}

fs::path withSuffix(fs::path path, std::string_view suffix) {
    // += joins the text straight on, where / would start a new path component: "save.db" and
    // "-wal" become "save.db-wal", the name SQLite gives its log.
    path += suffix;
    return path;
}

// Runs SQL on a file directly, to build files the store itself would never write.
void runSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    // Copied before the free because the text belongs to SQLite. The check of rc waits until the
    // database is closed, since a failing ASSERT returns at once and would leave the handle open.
    // It returns from this function only; the calling test runs on.
    std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error;
}

// The moved-aside copies of damaged files in `dir` (main files, not their companions).
std::vector<fs::path> corruptCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    // regex_match needs the whole name to fit, so a companion ending in "-wal" is left out, while
    // a numbered copy ending in "-1" is counted.
    std::regex copyName(R"(save\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (std::regex_match(entry.path().filename().string(), copyName))
            found.push_back(entry.path());
    }
    // directory_iterator gives entries in no particular order; sorting makes copies[0] the same
    // file on each call.
    std::sort(found.begin(), found.end());
    return found;
}

// Same type and value; floats by bits, except that any NaN matches any NaN.
bool sameValue(const PrefValue& a, const PrefValue& b) {
    const float* fa = std::get_if<float>(&a);
    const float* fb = std::get_if<float>(&b);
    // Plain == would get two cases wrong here: NaN is unequal to itself, and -0.0f equals 0.0f. If
    // only b is NaN, the bit comparison below still finds the two different.
    if (fa && fb && std::isnan(*fa))
        return std::isnan(*fb);
    if (fa && fb)
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
    return a == b;
}

std::string show(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value))
        return "int " + std::to_string(*i);
    // Good for messages only: to_string prints six decimals, so the smallest denormal shows as
    // 0.000000 and looks like zero.
    if (const float* f = std::get_if<float>(&value))
        return "float " + std::to_string(*f);
    return "string \"" + std::get<std::string>(value) + "\"";
}

// Picks the setter from the type the value holds, the counterpart of readBack, so one table can
// mix ints, floats and strings.
void store(PreferenceStore& prefs, const std::string& key, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value))
        prefs.setInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        prefs.setFloat(key, *f);
    else
        prefs.setString(key, std::get<std::string>(value));
}

// Reads with the getter of the value's own type, with a default of that type no value equals.
PrefValue readBack(const PreferenceStore& prefs, const std::string& key, const PrefValue& like) {
    if (std::holds_alternative<int>(like))
        return prefs.getInt(key, std::get<int>(like) == 12345 ? 54321 : 12345);
    // 0.125f must stay out of the float values under test; a case with that value would pass even
    // if its key had been lost.
    if (std::holds_alternative<float>(like))
        return prefs.getFloat(key, 0.125f);
    return prefs.getString(key, "<absent>");
}

// A closed store big enough to span many pages.
void writeFilledStore(const fs::path& file) {
    // 300 values of 200 characters make 60,000 bytes, so the damage that OverwrittenPage does at
    // byte 12,288 falls well inside the file. The store closes when prefs goes out of scope,
    // before the caller starts to damage the file.
    auto prefs = PreferenceStore::open(file);
    for (int i = 0; i < 300; ++i)
        prefs->setString("filler" + std::to_string(i), std::string(200, char('a' + i % 26)));
}

class StoreTest : public ::testing::Test {
protected:
    // dir has to be declared before file, whose initializer uses it. open() takes whatever path
    // file holds at that moment, so a test may point it elsewhere first.
    TempDir dir;
    fs::path file = dir.path() / "save.db";

    std::unique_ptr<PreferenceStore> open() { return PreferenceStore::open(file); }
};

// --- reading with defaults -------------------------------------------------------------------

enum class Getter { Int, Float, String };

struct ReadCase {
    const char* key;
    Getter getter;
    std::optional<PrefValue> def; // nothing: the getter's own default
    PrefValue expected;
};

// The default in a case must hold the getter's own type: an int -1 with Getter::Float would make
// std::get throw bad_variant_access. An empty def calls the one-argument getter, which is how the
// built-in defaults 0, 0.0f and "" get tested.
PrefValue readWithGetter(const PreferenceStore& prefs, const ReadCase& c) {
    switch (c.getter) {
    case Getter::Int:
        return c.def ? prefs.getInt(c.key, std::get<int>(*c.def)) : prefs.getInt(c.key);
    case Getter::Float:
        return c.def ? prefs.getFloat(c.key, std::get<float>(*c.def)) : prefs.getFloat(c.key);
    default:
        return c.def ? prefs.getString(c.key, std::get<std::string>(*c.def))
                     : prefs.getString(c.key);
    }
}

TEST_F(StoreTest, GettersGiveTheStoredValueOfTheirTypeElseTheReadersDefault) {
    {
        auto prefs = open();
        prefs->setInt("coins", 7);
        prefs->setInt("zero", 0);
        prefs->setFloat("position", 2.5f);
        prefs->setString("costume", "PIRATE");
        prefs->setString("empty", "");
        // The string written next under the same key replaces both value and type, so reading
        // "retyped" as an int later gives the default -3, not the old 1.
        prefs->setInt("retyped", 1);
        prefs->setString("retyped", "two");
    }
    // Two rules show in the rows. A stored zero or empty string is a value, so "zero" with default
    // 5 gives 0. Types are not converted, so "position", stored as 2.5f, gives -1 when read as an
    // int with default -1.
    const std::vector<ReadCase> cases = {
        {"coins", Getter::Int, -1, 7},
        {"coins", Getter::Int, std::nullopt, 7},
        {"zero", Getter::Int, 5, 0},
        {"position", Getter::Int, -1, -1},
        {"costume", Getter::Int, -1, -1},
        {"retyped", Getter::Int, -3, -3},
        {"absent", Getter::Int, 42, 42},
        {"absent", Getter::Int, std::nullopt, 0},
        {"COINS", Getter::Int, -1, -1},
        {"position", Getter::Float, -1.0f, 2.5f},
        {"coins", Getter::Float, -1.0f, -1.0f},
        {"costume", Getter::Float, 9.5f, 9.5f},
        {"absent", Getter::Float, 0.75f, 0.75f},
        {"absent", Getter::Float, std::nullopt, 0.0f},
        {"costume", Getter::String, std::string("x"), std::string("PIRATE")},
        {"empty", Getter::String, std::string("x"), std::string()},
        {"retyped", Getter::String, std::string("x"), std::string("two")},
        {"coins", Getter::String, std::string("x"), std::string("x")},
        {"position", Getter::String, std::nullopt, std::string()},
        {"absent", Getter::String, std::string("DEFAULT"), std::string("DEFAULT")},
        {"absent", Getter::String, std::nullopt, std::string()},
    };
    // Once from the store that wrote the values, once from a reopened one.
    auto written = open();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "same session" : "reopened");
        if (pass == 1) {
            // Closes the old store before the next one opens. With the assignment alone, the right
            // side would run first and both would be open on the file for a moment.
            written.reset();
            written = open();
        }
        for (const ReadCase& c : cases) {
            PrefValue got = readWithGetter(*written, c);
            EXPECT_TRUE(sameValue(got, c.expected))
                << c.key << " read as getter " << int(c.getter) << ": got " << show(got)
                << ", want " << show(c.expected);
        }
        for (const char* key : {"coins", "zero", "position", "costume", "empty", "retyped"})
            EXPECT_TRUE(written->hasKey(key)) << key;
        EXPECT_FALSE(written->hasKey("absent"));
        EXPECT_FALSE(written->hasKey("Coins"));
    }
}

TEST_F(StoreTest, ValuesSurviveCloseAndReopenExactly) {
    file = dir.path() / "new" / "nested" / "save.db"; // folders are created on open
    // The values sit at the edges of their types, where a detour through text or a wider number
    // could change them. The string with a nul needs its length, 6 + 1 + 5 = 12, because the
    // literal would otherwise end at the nul.
    const std::vector<std::pair<std::string, PrefValue>> values = {
        {"int max", INT_MAX},
        {"int min", INT_MIN},
        {"int minus one", -1},
        {"float fraction", 0.1f},
        {"float negative zero", -0.0f},
        {"float infinity", std::numeric_limits<float>::infinity()},
        {"float minus infinity", -std::numeric_limits<float>::infinity()},
        {"float nan", std::numeric_limits<float>::quiet_NaN()},
        {"float max", std::numeric_limits<float>::max()},
        {"float denormal", std::numeric_limits<float>::denorm_min()},
        {"string empty", std::string()},
        {"string utf8", std::string("Лето ☀ 🐷")},
        {"string with nul", std::string("before\0after", 12)},
        {"string sql", std::string("x'); DROP TABLE prefs; --")},
        {"string long", std::string(100000, 'z')},
        {"overwritten", 1},
    };
    {
        auto prefs = open();
        ASSERT_TRUE(prefs->persistent());
        for (const auto& [key, value] : values)
            store(*prefs, key, value);
        // Goes away from the table's value and back again: if the last write were skipped as
        // unchanged, the reopened store would give 99 instead of 1.
        prefs->setInt("overwritten", 99);
        prefs->setInt("overwritten", 1);
    }
    ASSERT_TRUE(fs::exists(file));
    // The store that wrote the values was closed at the end of the block above, so these can come
    // only from the file.
    auto prefs = open();
    for (const auto& [key, value] : values) {
        PrefValue got = readBack(*prefs, key, value);
        EXPECT_TRUE(sameValue(got, value))
            << key << ": got " << show(got) << ", want " << show(value);
    }
}

TEST_F(StoreTest, KeysAreCaseSensitiveUtf8) {
    // Each spelling carries its own number, so merged keys would show: if case were folded, "Фон",
    // "фон" and "ФОН" would all read 3, the last one written. "OpenLevel7" is also the beginning
    // of "OpenLevel70", and the empty string counts as a key like the others.
    const std::vector<std::pair<std::string, int>> keys = {
        {"Фон", 1},
        {"фон", 2},
        {"ФОН", 3},
        {"OpenLevel7", 4},
        {"openlevel7", 5},
        {"OpenLevel70", 6},
        {"SUMMERIS_BUY1", 7},
        {"Straße", 8},
        {"STRASSE", 9},
        {"🐷", 10},
        {"", 11},
    };
    {
        auto prefs = open();
        for (const auto& [key, value] : keys)
            prefs->setInt(key, value);
    }
    auto prefs = open();
    for (const auto& [key, value] : keys)
        EXPECT_EQ(prefs->getInt(key, -1), value) << key;
    EXPECT_FALSE(prefs->hasKey("Openlevel7"));
    // A prefix of stored keys is not itself a key; lookups match the whole name.
    EXPECT_FALSE(prefs->hasKey("OpenLevel"));
}

TEST_F(StoreTest, DeleteKeyRemovesOnlyThatKeyAndDeleteAllRemovesEverything) {
    {
        auto prefs = open();
        prefs->setInt("OpenLevel1", 1);
        prefs->setInt("openlevel1", 2);
        prefs->setFloat("REMEMBER_POSITION", 4.5f);
        prefs->setString("NAME_WARDROBE", "WINTER");
        prefs->deleteKey("OpenLevel1");
        // Deleting a key that does not exist must do nothing to the others, which the next block
        // checks.
        prefs->deleteKey("never written");
        EXPECT_FALSE(prefs->hasKey("OpenLevel1"));
        EXPECT_EQ(prefs->getInt("OpenLevel1", -1), -1);
    }
    {
        // Reopening shows that the delete reached the file and was not merely hidden in the
        // session that made it. The last block does the same for deleteAll and for the write made
        // after it.
        auto prefs = open();
        EXPECT_FALSE(prefs->hasKey("OpenLevel1"));
        EXPECT_EQ(prefs->getInt("openlevel1"), 2);
        EXPECT_EQ(prefs->getFloat("REMEMBER_POSITION"), 4.5f);
        EXPECT_EQ(prefs->getString("NAME_WARDROBE"), "WINTER");

        prefs->deleteAll();
        for (const char* key : {"openlevel1", "REMEMBER_POSITION", "NAME_WARDROBE"})
            EXPECT_FALSE(prefs->hasKey(key)) << key;
        prefs->setInt("after", 3); // still writable
    }
    auto prefs = open();
    for (const char* key : {"openlevel1", "REMEMBER_POSITION", "NAME_WARDROBE"})
        EXPECT_FALSE(prefs->hasKey(key)) << key;
    EXPECT_EQ(prefs->getInt("after"), 3);
}

// --- durability --------------------------------------------------------------------------------

TEST_F(StoreTest, WriteSurvivesKillRightAfterItReturns) {
    // The child writes its values, sends one byte through the pipe and then sleeps with the store
    // open. The parent takes that byte as proof that the setters have returned, looks at the
    // files, and kills the child, so no destructor gets a chance to finish the saving.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto prefs = open();
        for (int coins = 1; coins <= 20; ++coins)
            prefs->setInt("Coins", coins);
        prefs->setFloat("REMEMBER_POSITION", -3.25f);
        prefs->setString("NAME_WARDROBE", "PIRATE");
        char done = 1;
        if (write(ready[1], &done, 1) != 1)
            _exit(2);
        // pause returns after any handled signal, so it is called in a loop; reaching the end of
        // the block would let the child run the parent's half of the test.
        for (;;)
            pause(); // wait for the kill, store still open
    }
    // The parent must drop its own write end. Otherwise, if the child died early, read would wait
    // forever instead of returning 0 at end of file.
    close(ready[1]);
    char done = 0;
    const ssize_t got = read(ready[0], &done, 1);
    close(ready[0]);
    // While the writer lives, its commits sit in the write-ahead log, not in the main file.
    const std::string header = readBytes(file).substr(0, 20);
    const auto walSize =
        fs::exists(withSuffix(file, "-wal")) ? fs::file_size(withSuffix(file, "-wal")) : 0;
    // The checks on what was read come after the kill and the wait. An ASSERT failing before that
    // would return from the test and leave the child asleep for good.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the writer did not finish its writes";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // Makes sure that bytes 18 and 19 exist before they are indexed. In an SQLite header they are
    // the write and read format versions, and 2 in both marks write-ahead logging.
    ASSERT_EQ(header.size(), 20u);
    EXPECT_EQ(header[18], 2) << "not in WAL mode";
    EXPECT_EQ(header[19], 2) << "not in WAL mode";
    EXPECT_GT(walSize, 0u);

    // The killed child never closed its store, so this open has to recover the values from the log
    // it left behind.
    auto prefs = open();
    EXPECT_EQ(prefs->getInt("Coins"), 20);
    EXPECT_EQ(prefs->getFloat("REMEMBER_POSITION"), -3.25f);
    EXPECT_EQ(prefs->getString("NAME_WARDROBE"), "PIRATE");
}

// Makes every file write past its current end fail, as a full disk does, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Passing the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write call fails with an error that the store can handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Lowers only the soft limit; the hard one stays, so an ordinary user can raise it again.
        // The limit covers the whole process, so keep the object's life short.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back first, then the handler. In the other order there would be a moment
        // when a long write could still kill the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

// After a failed write the session and the file disagree: prefs answers with the big value while
// the file still holds "DEFAULT". The test follows that state through the failure, a later write
// to another key, and the second attempt that brings the two together again.
TEST_F(StoreTest, FailedWriteIsLoggedKeptForTheSessionAndRetriedWhenWrittenAgain) {
    auto prefs = open();
    prefs->setString("NAME_WARDROBE", "DEFAULT");
    const std::string big(64 * 1024, 'b');
    {
        engine::log::Capture capture;
        {
            // The limit applies to each file by itself, so the larger of the two sizes is used,
            // and the 65,536 byte value then has to run into it. file_size throws for a missing
            // file, so this needs the store open with its log present, which the write of
            // "DEFAULT" ensures. The inner block lifts the limit before the checks.
            FileSizeLimit full(
                std::max(fs::file_size(file), fs::file_size(withSuffix(file, "-wal"))));
            prefs->setString("NAME_WARDROBE", big);
        }
        // Stops here if there is no line, since the next checks index the first one. The line must
        // name both the key and the file.
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find("NAME_WARDROBE"), std::string::npos);
        EXPECT_NE(capture.lines()[0].find(file.string()), std::string::npos);
    }
    EXPECT_EQ(prefs->getString("NAME_WARDROBE"), big);
    prefs->setInt("later", 1); // the store carries on once the disk has room
    {
        // A second store on the same file while prefs is still open: it shows what the file holds,
        // not what the first session remembers. "later" is there although the write before it
        // failed.
        auto reopened = open();
        EXPECT_EQ(reopened->getString("NAME_WARDROBE"), "DEFAULT");
        EXPECT_EQ(reopened->getInt("later"), 1);
    }
    // Writing the same value again must reach the file this time.
    prefs->setString("NAME_WARDROBE", big);
    // Closes the session that remembers the big value, so the next read has to find it in the
    // file.
    prefs.reset();
    EXPECT_EQ(open()->getString("NAME_WARDROBE"), big);
}

// --- damaged and unusable files ------------------------------------------------------------------

struct DamageCase {
    const char* name;
    // Called on a path where nothing exists yet, and must leave a file there, since the test reads
    // its bytes back before opening the store.
    std::function<void(const fs::path&)> damage;
};

// googletest finds this by argument lookup and uses it to print the parameter; without it the
// struct would appear as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// StoreTest already derives from testing::Test, so the parameter comes from WithParamInterface
// alone. TestWithParam would bring in a second Test base and make the class ambiguous.
class DamagedFileTest : public StoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsMovedAsideWithOneLogLineAndAFreshStoreWorks) {
    GetParam().damage(file);
    // Both files are read before open(), which moves them away and puts a new database under the
    // same name.
    const std::string damagedBytes = readBytes(file);
    const std::string walBytes = readBytes(withSuffix(file, "-wal"));

    engine::log::Capture capture;
    auto prefs = open();
    ASSERT_TRUE(prefs->persistent());
    // The first and last keys of writeFilledStore: a damaged file is set aside whole, and rows
    // that could still be read are not carried over into the new store.
    EXPECT_FALSE(prefs->hasKey("filler0"));
    EXPECT_FALSE(prefs->hasKey("filler299"));

    const std::vector<fs::path> copies = corruptCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    // Compared inside EXPECT_TRUE so that a mismatch prints the short message and not thousands of
    // binary bytes.
    EXPECT_TRUE(readBytes(copies[0]) == damagedBytes) << "the copy differs from the damaged file";
    // Companions must move along with the main file under the matching name. Where the damage left
    // no log, walBytes is empty and there is nothing to compare.
    if (!walBytes.empty()) {
        EXPECT_TRUE(readBytes(withSuffix(copies[0], "-wal")) == walBytes)
            << "the -wal copy differs";
    }

    ASSERT_EQ(capture.lines().size(), 1u);
    const std::string& line = capture.lines()[0];
    // The space matters: the copy's path starts with the same text, "save.db.corrupt-...", so
    // without it the copy's name alone would satisfy this check.
    EXPECT_NE(line.find(file.string() + " "), std::string::npos) << line;
    EXPECT_NE(line.find(copies[0].string()), std::string::npos) << line;

    prefs->setInt("fresh", 5);
    prefs.reset();
    EXPECT_EQ(open()->getInt("fresh"), 5);
    // Still one copy after the second open, so the fresh file is accepted as sound and not set
    // aside in its turn.
    EXPECT_EQ(corruptCopies(dir.path()).size(), 1u);
}

void overwrite(const fs::path& file, size_t offset, const std::string& bytes) {
    // Opening with both in and out keeps the existing content; out alone would empty the file
    // first. The file must already exist, or the open fails.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The cases go from bytes that are no database at all, through databases with broken pages, to
// sound databases with the wrong tables. Their names become part of the test names, so they may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Store, DamagedFileTest,
    ::testing::Values(
        DamageCase{"RandomBytes", [](const fs::path& f) { writeBytes(f, randomBytes(8192, 1)); }},
        DamageCase{"RandomBytesWithCompanions",
                   [](const fs::path& f) {
                       writeBytes(f, randomBytes(8192, 2));
                       writeBytes(withSuffix(f, "-wal"), randomBytes(5000, 3));
                       writeBytes(withSuffix(f, "-shm"), randomBytes(32768, 4));
                   }},
        DamageCase{"DatabaseMagicThenGarbage",
                   [](const fs::path& f) {
                       // The length 16 keeps the nul that ends the magic text; with 8,176 random
                       // bytes after it the file is 8,192 bytes long. The first 16 bytes pass as
                       // SQLite, the rest of the header does not.
                       writeBytes(f, std::string("SQLite format 3\0", 16) + randomBytes(8176, 5));
                   }},
        DamageCase{"TruncatedDatabase",
                   [](const fs::path& f) {
                       writeFilledStore(f);
                       // Cuts from the end, so the header stays whole but describes more pages
                       // than the file still has.
                       fs::resize_file(f, fs::file_size(f) / 2);
                   }},
        DamageCase{"OverwrittenPage",
                   [](const fs::path& f) {
                       writeFilledStore(f);
                       // Leaves the first 12,288 bytes as the store wrote them, header included,
                       // so a look at the header alone would not find this damage.
                       overwrite(f, 3 * 4096, randomBytes(4096, 6));
                   }},
        DamageCase{"ForeignDatabase",
                   [](const fs::path& f) {
                       // A healthy SQLite file without a prefs table is treated like a damaged
                       // one: moved aside, not extended.
                       runSql(f, "CREATE TABLE scores (level INTEGER, points INTEGER)");
                   }},
        DamageCase{"PrefsWithoutTypeColumn",
                   [](const fs::path& f) {
                       runSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
                   }},
        DamageCase{"PrefsWithoutUniqueKeys",
                   [](const fs::path& f) {
                       // Without a unique key the same name could stand in two rows, and a write
                       // could not replace the old value by its key.
                       runSql(f, "CREATE TABLE prefs (key TEXT, type TEXT, value)");
                   }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(StoreTest, SecondDamageKeepsTheFirstCopy) {
    writeBytes(file, randomBytes(4096, 7));
    // Opens and closes at once; the open alone moves the damaged file away, which leaves the name
    // free for the next writeBytes.
    open().reset();
    writeBytes(file, randomBytes(4096, 8));
    open().reset();
    const std::vector<fs::path> copies = corruptCopies(dir.path());
    ASSERT_EQ(copies.size(), 2u);
    // Which copy sorts first by name is not relied on: contents and expected bytes are both
    // sorted, so the test asks only that both damaged files survived.
    std::vector<std::string> contents = {readBytes(copies[0]), readBytes(copies[1])};
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> expected = {randomBytes(4096, 7), randomBytes(4096, 8)};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(contents, expected);
}

TEST_F(StoreTest, RowsOfUnknownTypeAreSkippedAndTheRestIsKept) {
    {
        auto prefs = open();
        prefs->setInt("good", 1);
        prefs->setString("also good", "yes");
    }
    // Three ways for a row to be unusable: an unknown type name, text where an int is declared,
    // and 5,000,000,000, which is above the int maximum of 2,147,483,647. The inserts name no
    // columns, so they depend on the table having exactly key, type and value in that order.
    runSql(file, "INSERT INTO prefs VALUES ('flag', 'bool', 1);"
                 "INSERT INTO prefs VALUES ('text in int', 'int', 'seven');"
                 "INSERT INTO prefs VALUES ('too big', 'int', 5000000000);");
    engine::log::Capture capture;
    auto prefs = open();
    EXPECT_EQ(prefs->getInt("good"), 1);
    EXPECT_EQ(prefs->getString("also good"), "yes");
    EXPECT_FALSE(prefs->hasKey("flag"));
    EXPECT_EQ(prefs->getInt("text in int", -1), -1);
    EXPECT_EQ(prefs->getInt("too big", -1), -1);
    // Bad rows do not make the file a damaged one: it stays in place and its good rows are used.
    EXPECT_TRUE(corruptCopies(dir.path()).empty());
    // The three rows share one line that gives their number, instead of a line for each.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("3"), std::string::npos) << capture.lines()[0];

    prefs->setInt("too big", 4); // a good write replaces the bad row
    prefs.reset();
    EXPECT_EQ(open()->getInt("too big", -1), 4);
}

struct UnreachableCase {
    const char* name;
    std::function<fs::path(const fs::path& dir)> prepare; // returns the save path to open
};

void PrintTo(const UnreachableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreachableFileTest : public StoreTest,
                            public ::testing::WithParamInterface<UnreachableCase> {};

// A path that cannot be used is different from a damaged file: nothing is renamed, and the store
// works from memory until it closes. The capture stays active during the writes, so a warning for
// each of them would raise the line count above one.
TEST_P(UnreachableFileTest, GivesASessionOnlyStoreAndMovesNothing) {
    const fs::path target = GetParam().prepare(dir.path());
    engine::log::Capture capture;
    auto prefs = PreferenceStore::open(target);
    EXPECT_FALSE(prefs->persistent());
    prefs->setInt("Coins", 12);
    prefs->setString("NAME_WARDROBE", "AUTUMN");
    EXPECT_EQ(prefs->getInt("Coins"), 12);
    EXPECT_EQ(prefs->getString("NAME_WARDROBE"), "AUTUMN");
    ASSERT_EQ(capture.lines().size(), 1u) << "one line at open, none per write";
    EXPECT_NE(capture.lines()[0].find(target.string()), std::string::npos);
    EXPECT_TRUE(corruptCopies(dir.path()).empty());
    // In the ParentIsAFile case the parent is a plain file, and directory_iterator would throw on
    // it.
    if (fs::is_directory(target.parent_path())) {
        EXPECT_TRUE(corruptCopies(target.parent_path()).empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Store, UnreachableFileTest,
                         ::testing::Values(UnreachableCase{"ParentIsAFile",
                                                           [](const fs::path& d) {
                                                               // A plain file stands where the save's folder should
                                                               // be, so the folder cannot be created and neither
                                                               // can the save inside it.
                                                               writeBytes(d / "blocker", "x");
                                                               return d / "blocker" / "save.db";
                                                           }},
                                           UnreachableCase{"PathIsAFolder",
                                                           [](const fs::path& d) {
                                                               // The save's own name is taken by a folder: the path
                                                               // exists but cannot be opened as a database, and
                                                               // must not be moved aside as a corrupt one.
                                                               fs::create_directory(d / "save.db");
                                                               return d / "save.db";
                                                           }}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// --- where the save file lives -------------------------------------------------------------------

class EnvGuard {
public:
    EnvGuard() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied, because a later setenv may invalidate the pointer from getenv.
            // nullopt records that a variable was not set, which is not the same as set but empty.
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    ~EnvGuard() {
        for (const auto& [name, value] : saved_)
            set(name, value);
    }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;
    // nullopt removes the variable and an empty string sets it to empty. The cases below need
    // both, and the destructor uses the same function to put things back.
    static void set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    // Only the variables listed here are restored, so a test that sets another one must add it.
    // saved_ keeps these pointers, which is fine for string literals.
    static constexpr const char* kNames[] = {"TRUFFLO_DATA_HOME", "XDG_DATA_HOME", "HOME"};

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(StoreDataDir, FollowsOwnVariableThenXdgThenHome) {
    struct Case {
        std::optional<std::string> own, xdg, home;
        std::string expected;
    };
    using std::nullopt;
    // The first variable is used as it stands, while the others get "trufflo" added below them. An
    // empty value counts as unset, and a relative XDG_DATA_HOME is passed over, so "relative/data"
    // with home "/home/p" gives "/home/p/.local/share/trufflo".
    const std::vector<Case> cases = {
        {"/games/own", "/xdg", "/home/p", "/games/own"},
        {nullopt, "/xdg", "/home/p", "/xdg/trufflo"},
        {nullopt, nullopt, "/home/p", "/home/p/.local/share/trufflo"},
        {"", "/xdg", "/home/p", "/xdg/trufflo"},
        {nullopt, "", "/home/p", "/home/p/.local/share/trufflo"},
        {nullopt, "relative/data", "/home/p", "/home/p/.local/share/trufflo"},
    };
    // Must come before the first set(), or it would save the test's values instead of the user's.
    EnvGuard guard;
    for (const Case& c : cases) {
        EnvGuard::set("TRUFFLO_DATA_HOME", c.own);
        EnvGuard::set("XDG_DATA_HOME", c.xdg);
        EnvGuard::set("HOME", c.home);
        EXPECT_EQ(engine::defaultDataDir(), fs::path(c.expected))
            << c.own.value_or("(unset)") << " " << c.xdg.value_or("(unset)");
        EXPECT_EQ(engine::defaultSaveFile(), fs::path(c.expected) / "save.db");
    }
}

} // namespace
