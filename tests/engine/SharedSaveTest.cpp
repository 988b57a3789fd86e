// One save folder shared safely: two game processes starting on the same new folder both keep
// every write and neither sets the other's fresh save aside; a read-only folder or file still
// gives the player's progress, and says that nothing new will be kept.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/Log.h"
#include "engine/store/PreferenceStore.h"

using engine::PreferenceStore;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {

int corruptCopies(const fs::path& dir) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        n += entry.path().filename().string().find(".corrupt-") != std::string::npos;
    return n;
}

// Writer w's i-th key. Built by appending: GCC 12 at -O3 reports a false -Wrestrict for
// "literal" + std::string&& (a known false positive of its string inlining).
std::string writeKey(int w, int i) {
    std::string key = "w";
    key += std::to_string(w);
    key += '_';
    key += std::to_string(i);
    return key;
}

// Runs `body` in a child process and returns its exit code (-1 when it did not exit).
template <class F> int inChild(F body) {
    pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SharedSave, TwoProcessesStartingOnOneNewFolderKeepEveryWrite) {
    constexpr int kRounds = 10, kWriters = 3, kWrites = 20;
    for (int round = 0; round < kRounds; ++round) {
        TempDir dir;
        const fs::path file = dir.path() / "save.db";
        int gate[2];
        ASSERT_EQ(pipe(gate), 0);
        std::vector<pid_t> children;
        for (int w = 0; w < kWriters; ++w) {
            pid_t pid = fork();
            if (pid == 0) {
                close(gate[1]);
                char go;
                if (read(gate[0], &go, 1) != 0) // all start together when the gate closes
                    _exit(3);
                engine::log::Capture capture;
                auto store = PreferenceStore::open(file);
                if (!store->persistent())
                    _exit(1);
                for (int i = 0; i < kWrites; ++i)
                    store->setInt(writeKey(w, i), i);
                for (const std::string& line : capture.lines())
                    std::fprintf(stderr, "writer %d: %s\n", w, line.c_str());
                _exit(capture.lines().empty() ? 0 : 2);
            }
            children.push_back(pid);
        }
        close(gate[0]);
        close(gate[1]);
        for (pid_t pid : children) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "round " << round << ": a writer failed (1: no save, 2: logged a fault): "
                << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        }
        auto store = PreferenceStore::open(file);
        for (int w = 0; w < kWriters; ++w)
            for (int i = 0; i < kWrites; ++i)
                EXPECT_EQ(store->getInt(writeKey(w, i), -1), i) << "round " << round;
        EXPECT_EQ(corruptCopies(dir.path()), 0) << "round " << round;
    }
}

struct ReadOnlyCase {
    const char* name;
    bool folder; // the folder is read-only (else the file)
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadOnlySave : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlySave, GivesTheProgressAndKeepsChangesForTheSession) {
    TempDir dir;
    const fs::path folder = dir.path() / "data";
    const fs::path file = folder / "save.db";
    {
        auto store = PreferenceStore::open(file);
        store->setInt("PassedLevel3", 1);
        store->setString("NAME_WARDROBE", "PIRATE");
    }
    if (GetParam().folder)
        chmod(folder.c_str(), 0555);
    else {
        chmod(folder.c_str(), 0777); // only the file says no
        chmod(file.c_str(), 0444);
    }
    // Root writes anywhere: the check runs as an ordinary user.
    int code = inChild([&] {
        if (geteuid() == 0 && setuid(65534) != 0)
            return 10;
        engine::log::Capture capture;
        auto store = PreferenceStore::open(file);
        if (!store->readOnly() || store->persistent())
            return 1;
        if (store->getInt("PassedLevel3") != 1 || store->getString("NAME_WARDROBE") != "PIRATE")
            return 2;
        store->setInt("PassedLevel4", 1); // kept for the session, silently
        if (store->getInt("PassedLevel4") != 1)
            return 3;
        if (capture.lines().size() != 1 || !capture.contains("read-only"))
            return 4;
        return 0;
    });
    chmod(folder.c_str(), 0755);
    chmod(file.c_str(), 0644);
    EXPECT_EQ(code, 0) << "1: not read-only, 2: progress not read, 3: session value lost, "
                          "4: not one warning";
    EXPECT_EQ(corruptCopies(folder), 0);
    EXPECT_EQ(PreferenceStore::open(file)->getInt("PassedLevel4", -1), -1);
}

INSTANTIATE_TEST_SUITE_P(Store, ReadOnlySave,
                         ::testing::Values(ReadOnlyCase{"Folder", true},
                                           ReadOnlyCase{"File", false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
