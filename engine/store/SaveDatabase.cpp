#include "engine/store/SaveDatabase.h"

#include <climits>
#include <cmath>
#include <limits>
#include <set>

#include <sqlite3.h>

namespace engine {

namespace {

// `type` is "int", "float" or "string"; `value` holds INTEGER, REAL or TEXT to match. SQLite
// turns a NaN REAL into NULL, so a float NULL reads back as NaN. Types are checked on loading,
// not by a CHECK constraint: the integrity check fails on a row breaking one, and a single odd
// row must not cost the player the whole save.
constexpr const char* kCreateTable = "CREATE TABLE prefs ("
                                     " key TEXT PRIMARY KEY NOT NULL,"
                                     " type TEXT NOT NULL,"
                                     " value)";

constexpr const char* kUpsert = "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                                " ON CONFLICT (key) DO UPDATE SET"
                                " type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";

// Another process may hold the file for a moment (a second copy of the game, a backup tool):
// each statement waits this long for its turn.
constexpr int kBusyTimeoutMs = 2000;
// The first transaction (creating the table) is tried this often while the file stays busy.
constexpr int kFirstTransactionTries = 5;
// Switching a new file to its write-ahead log is tried this often, this far apart.
constexpr int kJournalTries = 40;
constexpr int kJournalRetryMs = 50;

// Codes that mean the file itself is wrong, as opposed to the file being out of reach or busy.
// Only these (and our own checks of its schema) ever set a save aside: SQLITE_ERROR and the
// like also come from a race with another copy of the game creating its table.
bool meansDamage(int rc) {
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return true;
    default:
        return false;
    }
}

// Codes after which opening the file read-only may still read the player's progress.
bool meansNoWriteAccess(int rc) {
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

bool meansBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

class Query {
public:
    Query(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // True while there is a row; afterwards rc() tells whether it ended well.
    bool next() {
        if (rc_ != SQLITE_OK && rc_ != SQLITE_ROW)
            return false;
        rc_ = sqlite3_step(stmt_);
        if (rc_ == SQLITE_DONE)
            rc_ = SQLITE_OK;
        return rc_ == SQLITE_ROW;
    }
    int rc() const { return rc_ == SQLITE_ROW ? SQLITE_OK : rc_; }
    sqlite3_stmt* get() const { return stmt_; }
    std::string text(int column) const {
        auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return data ? std::string(data, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

std::string describe(sqlite3* db, int rc) {
    std::string message = sqlite3_errmsg(db);
    if (message == "not an error" || message.empty())
        message = sqlite3_errstr(rc);
    return message;
}

SaveDatabase::Opened failure(SaveDatabase::Status status, std::string reason, int rc = 0) {
    SaveDatabase::Opened out;
    out.status = status;
    out.reason = std::move(reason);
    out.code = rc;
    return out;
}

SaveDatabase::Opened failure(sqlite3* db, int rc, const std::string& during) {
    return failure(meansDamage(rc) ? SaveDatabase::Status::Damaged
                                   : SaveDatabase::Status::Unavailable,
                   during + ": " + describe(db, rc), rc);
}

// The first row of the integrity check is "ok" or the first problem found.
int checkIntegrity(sqlite3* db, std::string& problem) {
    Query query(db, "PRAGMA integrity_check");
    if (query.next())
        problem = query.text(0);
    while (query.next()) {
    }
    return query.rc();
}

// The columns of the table prefs; empty when there is none.
std::set<std::string> prefsColumns(sqlite3* db, int& rc) {
    std::set<std::string> columns;
    Query info(db, "SELECT name FROM pragma_table_info('prefs')");
    while (info.next())
        columns.insert(info.text(0));
    rc = info.rc();
    return columns;
}

// Whether the file holds no table at all.
bool holdsNoTable(sqlite3* db, int& rc) {
    Query tables(db, "SELECT count(*) FROM sqlite_schema");
    bool empty = tables.next() && sqlite3_column_int(tables.get(), 0) == 0;
    while (tables.next()) {
    }
    rc = tables.rc();
    return empty;
}

// A new file gets the table in one write transaction, which also looks again under its lock:
// another copy of the game may have made the table (or be making it) since we looked.
std::string createSchema(sqlite3* db, int& rc) {
    if ((rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return "creating the table prefs";
    std::string problem;
    std::set<std::string> columns = prefsColumns(db, rc);
    if (rc == SQLITE_OK && columns.empty()) {
        bool empty = holdsNoTable(db, rc);
        if (rc == SQLITE_OK && !empty)
            problem = "it holds other tables and no table prefs";
        else if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK && problem.empty())
        rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK || !problem.empty()) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return problem.empty() ? "creating the table prefs" : problem;
    }
    return "";
}

// Empty when the schema is ours (or the file was empty and now has it), else what is wrong;
// `rc` is SQLite's code when SQLite failed.
std::string checkSchema(sqlite3* db, int& rc) {
    std::set<std::string> columns = prefsColumns(db, rc);
    if (rc != SQLITE_OK)
        return "reading its schema";
    if (columns.empty()) {
        std::string problem;
        for (int attempt = 0; attempt < kFirstTransactionTries; ++attempt) {
            problem = createSchema(db, rc);
            if (!meansBusy(rc))
                break;
        }
        if (rc != SQLITE_OK || !problem.empty())
            return problem;
        columns = prefsColumns(db, rc);
        if (rc != SQLITE_OK)
            return "reading its schema";
    }
    for (const char* needed : {"key", "type", "value"}) {
        if (!columns.count(needed))
            return std::string("its table prefs has no column ") + needed;
    }
    return "";
}

bool readRow(const Query& row, std::string& key, PrefValue& value) {
    sqlite3_stmt* s = row.get();
    if (sqlite3_column_type(s, 0) != SQLITE_TEXT)
        return false;
    key = row.text(0);
    const std::string type = row.text(1);
    const int storage = sqlite3_column_type(s, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(s, 2);
        if (v < INT_MIN || v > INT_MAX)
            return false;
        value = static_cast<int>(v);
        return true;
    }
    if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        value = static_cast<float>(sqlite3_column_double(s, 2));
        return true;
    }
    if (type == "float" && storage == SQLITE_NULL) {
        value = std::numeric_limits<float>::quiet_NaN();
        return true;
    }
    if (type == "string" && storage == SQLITE_TEXT) {
        value = row.text(2);
        return true;
    }
    return false;
}

const char* typeName(const PrefValue& value) {
    switch (value.index()) {
    case 0:
        return "int";
    case 1:
        return "float";
    default:
        return "string";
    }
}

} // namespace

namespace {

// A file: URI for SQLite, with the characters that URIs give a meaning escaped.
std::string fileUri(const std::filesystem::path& file, const char* query) {
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + query;
}

} // namespace

SaveDatabase::Opened SaveDatabase::open(const std::filesystem::path& file) {
    Opened out = openAs(file, Access::ReadWrite);
    std::error_code ec;
    if (out.status != Status::Unavailable || !meansNoWriteAccess(out.code) ||
        !std::filesystem::is_regular_file(file, ec))
        return out;
    // No write access (a read-only folder or file): the progress can still be read. A save in
    // WAL mode needs its -shm file to be read normally; without one it is read as it stands.
    for (Access access : {Access::ReadOnly, Access::Immutable}) {
        Opened readOnly = openAs(file, access);
        if (readOnly.status == Status::Ok)
            return readOnly;
    }
    return out;
}

SaveDatabase::Opened SaveDatabase::openAs(const std::filesystem::path& file, Access access) {
    sqlite3* connection = nullptr;
    int rc = SQLITE_OK;
    if (access == Access::ReadWrite)
        rc = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    else
        rc = sqlite3_open_v2(
            fileUri(file, access == Access::Immutable ? "?immutable=1" : "?mode=ro").c_str(),
            &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // The handle exists even when opening failed and must be closed either way.
    std::unique_ptr<SaveDatabase> db(new SaveDatabase(connection));
    if (rc != SQLITE_OK)
        return failure(connection, rc, "opening it");
    sqlite3_extended_result_codes(connection, 1);
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    // Until the file has passed every check, closing must neither fold its log into it nor
    // delete the log: a damaged file is set aside exactly as it was found.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // The first read of the file: one that is no database fails here.
    std::string problem;
    if ((rc = checkIntegrity(connection, problem)) != SQLITE_OK)
        return failure(connection, rc, "reading it");
    if (problem != "ok")
        return failure(Status::Damaged, "integrity check: " + problem);

    std::string wrongSchema = checkSchema(connection, rc);
    if (rc != SQLITE_OK)
        return failure(connection, rc, wrongSchema);
    if (!wrongSchema.empty())
        return failure(Status::Damaged, "unusable schema: " + wrongSchema);
    if (!db->prepareStatements()) {
        // The columns are there, so a statement that does not fit means no unique key.
        rc = sqlite3_errcode(connection);
        if ((rc & 0xff) == SQLITE_ERROR)
            return failure(Status::Damaged, "unusable schema: " + describe(connection, rc));
        return failure(connection, rc, "preparing its statements");
    }

    Opened out;
    out.values = db->load(out.skippedRows, rc);
    if (rc != SQLITE_OK)
        return failure(connection, rc, "reading its values");

    out.readOnly = sqlite3_db_readonly(connection, "main") == 1;
    if (!out.readOnly) {
        // Switching needs the file to itself for a moment: another copy of the game opening
        // it at the same time makes the switch busy (the busy handler is not asked), so wait.
        std::string journal;
        for (int attempt = 0; attempt < kJournalTries && journal != "wal"; ++attempt) {
            if (attempt > 0)
                sqlite3_sleep(kJournalRetryMs);
            Query mode(connection, "PRAGMA journal_mode = WAL");
            journal = mode.next() ? mode.text(0) : "";
            if (!meansBusy(mode.rc()))
                break;
        }
        if (journal != "wal")
            out.notices.push_back("it cannot use a write-ahead log (journal mode \"" + journal +
                                  "\"); writes are slower");
    }
    // FULL syncs the log on every commit, so a write that returned survives a power cut too.
    rc = sqlite3_exec(connection, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return failure(connection, rc, "setting synchronous mode");
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    out.status = Status::Ok;
    out.db = std::move(db);
    return out;
}

SaveDatabase::~SaveDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_finalize(deleteAll_);
    sqlite3_close(db_);
}

bool SaveDatabase::prepareStatements() {
    auto prepare = [&](const char* sql, sqlite3_stmt** out) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) ==
               SQLITE_OK;
    };
    return prepare(kUpsert, &upsert_) && prepare(kDelete, &delete_) &&
           prepare(kDeleteAll, &deleteAll_);
}

PrefMap SaveDatabase::load(int& skippedRows, int& rc) {
    PrefMap values;
    Query rows(db_, kSelectAll);
    std::string key;
    PrefValue value;
    while (rows.next()) {
        if (readRow(rows, key, value))
            values.insert_or_assign(std::move(key), std::move(value));
        else
            ++skippedRows;
    }
    rc = rows.rc();
    return values;
}

bool SaveDatabase::finish(sqlite3_stmt* statement, std::string& error) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE)
        error = describe(db_, rc);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    // Some failures leave the transaction open; never let the next write join it.
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_DONE;
}

bool SaveDatabase::put(std::string_view key, const PrefValue& value, std::string& error) {
    const auto* text = std::get_if<std::string>(&value);
    if (key.size() > INT_MAX || (text && text->size() > INT_MAX)) {
        error = "value too large";
        return false;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, typeName(value), -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value))
        sqlite3_bind_int(upsert_, 3, *i);
    else if (const float* f = std::get_if<float>(&value); f && !std::isnan(*f))
        sqlite3_bind_double(upsert_, 3, *f);
    else if (text)
        sqlite3_bind_text(upsert_, 3, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    else
        sqlite3_bind_null(upsert_, 3);
    return finish(upsert_, error);
}

bool SaveDatabase::erase(std::string_view key, std::string& error) {
    if (key.size() > INT_MAX) {
        error = "key too large";
        return false;
    }
    sqlite3_bind_text(delete_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return finish(delete_, error);
}

bool SaveDatabase::eraseAll(std::string& error) {
    return finish(deleteAll_, error);
}

} // namespace engine
