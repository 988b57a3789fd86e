#pragma once
// The SQLite file behind the preference store: one table of typed values by key, WAL journal,
// every write its own fully synced transaction.

#include "engine/store/PrefValue.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using PrefMap = std::map<std::string, PrefValue, std::less<>>;

class SaveDatabase {
public:
    enum class Status {
        Ok,
        Damaged,     // not a database, failed its integrity check, or a schema we cannot use
        Unavailable, // cannot be opened or read right now (permissions, I/O, locked)
    };

    struct Opened {
        Status status = Status::Unavailable;
        std::unique_ptr<SaveDatabase> db; // set when Ok
        std::string reason;               // why not Ok
        PrefMap values;                   // every usable row, when Ok
        int skippedRows = 0;              // rows whose type or value make no sense
        bool readOnly = false;            // read, but no write will reach the file
        int code = 0;                     // SQLite's result code when SQLite failed
        std::vector<std::string> notices; // things worth a warning that do not stop us
    };

    // Opens for reading and writing, creating the file; when that is not allowed, opens an
    // existing file read-only (Opened::readOnly).
    static Opened open(const std::filesystem::path& file);
    ~SaveDatabase();
    SaveDatabase(const SaveDatabase&) = delete;
    SaveDatabase& operator=(const SaveDatabase&) = delete;

    // Each is one transaction, committed and synced when it returns true; on false `error`
    // says why and the file is as it was before the call.
    bool put(std::string_view key, const PrefValue& value, std::string& error);
    bool erase(std::string_view key, std::string& error);
    bool eraseAll(std::string& error);

private:
    // For reading and writing (made when missing), read-only, or read-only trusting that nobody
    // changes the file (no lock or -shm file needed: a read-only folder).
    enum class Access { ReadWrite, ReadOnly, Immutable };
    static Opened openAs(const std::filesystem::path& file, Access access);
    explicit SaveDatabase(sqlite3* connection) : db_(connection) {}
    bool prepareStatements();
    PrefMap load(int& skippedRows, int& rc);
    bool finish(sqlite3_stmt* statement, std::string& error);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

} // namespace engine
