/*
 * Answers reads from a map in memory and passes changes on to a SaveDatabase when there is one.
 * Opening settles which kind of store results: one backed by the file, one filled from a read-only
 * file, or an empty one that lives in memory. Each entry remembers whether the file holds its
 * value, which lets a repeated set skip the disk while a write that failed gets another try.
 */
#include "engine/store/PreferenceStore.h"

#include "engine/Log.h"
#include "engine/store/MoveAside.h"
#include "engine/store/SaveDatabase.h"

#include <bit>
#include <cstdint>
#include <system_error>

namespace engine {

namespace {

std::string describe(const std::filesystem::path& file) {
    return "Save file " + file.string();
}

// Same type and same bits (so 0.0 and -0.0 differ and NaN equals NaN).
bool sameValue(const PrefValue& a, const PrefValue& b) {
    // Past this test both sides hold the same type, so the std::get on b cannot throw.
    if (a.index() != b.index())
        return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Skipped rows are left in the file but not loaded, so their keys read as absent.
void logOpened(const std::filesystem::path& file, const SaveDatabase::Opened& opened) {
    for (const std::string& notice : opened.notices)
        log::warn(describe(file) + ": " + notice);
    if (opened.skippedRows > 0)
        log::warn(describe(file) + ": ignored " + std::to_string(opened.skippedRows) +
                  " stored values of unknown type");
}

void logUnavailable(const std::filesystem::path& file, const std::string& reason) {
    log::error(describe(file) + " cannot be used (" + reason +
               "); progress will last for this session only");
}

} // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::open(const std::filesystem::path& file) {
    // The constructor is private, which rules out make_unique. A null database is what marks the
    // store as lasting for the session.
    auto memoryOnly = [&] {
        return std::unique_ptr<PreferenceStore>(new PreferenceStore(file, nullptr));
    };
    // A bare name such as "save.db" has no parent, so there is no folder to create.
    if (file.has_parent_path()) {
        std::error_code ec;
        std::filesystem::create_directories(file.parent_path(), ec);
        if (ec) {
            logUnavailable(file,
                           "cannot create " + file.parent_path().string() + ": " + ec.message());
            return memoryOnly();
        }
    }

    SaveDatabase::Opened opened = SaveDatabase::open(file);
    // Only damage moves the file. One that is merely busy or out of reach may hold good progress
    // and stays in place. The failed open has already closed its connection, so nothing here holds
    // the file during the rename.
    if (opened.status == SaveDatabase::Status::Damaged) {
        std::string error;
        auto movedTo = moveAside(file, error);
        if (!movedTo) {
            logUnavailable(file, "damaged: " + opened.reason + "; " + error);
            return memoryOnly();
        }
        // Copied now because the second open overwrites the whole result, reason included.
        const std::string damage = opened.reason;
        // The path is free after the move, so this creates a new database. It is tried once: if it
        // fails too, even as damaged, the store falls back to memory instead of moving files in a
        // loop.
        opened = SaveDatabase::open(file);
        if (opened.status != SaveDatabase::Status::Ok) {
            logUnavailable(file, "damaged: " + damage + "; moved it to " + movedTo->string() +
                                     " but a fresh one failed: " + opened.reason);
            return memoryOnly();
        }
        log::warn(describe(file) + " is damaged (" + damage + "); moved it to " +
                  movedTo->string() + " and started a fresh save");
    }
    if (opened.status != SaveDatabase::Status::Ok) {
        logUnavailable(file, opened.reason);
        return memoryOnly();
    }

    logOpened(file, opened);
    if (opened.readOnly) {
        // Every write would fail: read the progress, keep changes in memory, say so once.
        log::warn(describe(file) + " is read-only: the progress in it is read, but nothing new "
                                   "will be kept after the game quits");
        // The values are already in opened, so the connection can go. Without it, persistent() is
        // false and later sets touch the cache alone.
        opened.db.reset();
    }
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(file, std::move(opened.db)));
    store->readOnly_ = opened.readOnly;
    // These values came from the file, so they start as saved, and setting one to what it already
    // holds costs no write.
    for (auto& [key, value] : opened.values)
        store->cache_.emplace(key, Entry{std::move(value), true});
    return store;
}

PreferenceStore::PreferenceStore(std::filesystem::path file, std::unique_ptr<SaveDatabase> db)
    : file_(std::move(file)), db_(std::move(db)) {}

// Defined here because the header only declares SaveDatabase, and unique_ptr needs the full type
// to delete it.
PreferenceStore::~PreferenceStore() = default;

// Types are not converted: after setInt("a", 3), getFloat("a", 1.0f) returns 1.0f.
template <class T> T PreferenceStore::get(std::string_view key, T def) const {
    auto it = cache_.find(key);
    if (it == cache_.end())
        return def;
    const T* value = std::get_if<T>(&it->second.value);
    return value ? *value : def;
}

int PreferenceStore::getInt(std::string_view key, int def) const {
    return get<int>(key, def);
}

float PreferenceStore::getFloat(std::string_view key, float def) const {
    return get<float>(key, def);
}

// Apart from get<T> so that the default is turned into a string only when it is returned.
std::string PreferenceStore::getString(std::string_view key, std::string_view def) const {
    auto it = cache_.find(key);
    if (it == cache_.end())
        return std::string(def);
    const std::string* value = std::get_if<std::string>(&it->second.value);
    return value ? *value : std::string(def);
}

// True whatever the type, so a getter may still return its default for a key that is present.
bool PreferenceStore::hasKey(std::string_view key) const {
    return cache_.contains(key);
}

void PreferenceStore::setInt(std::string_view key, int value) {
    set(key, value);
}
void PreferenceStore::setFloat(std::string_view key, float value) {
    set(key, value);
}
void PreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

void PreferenceStore::set(std::string_view key, PrefValue value) {
    // The saved test matters: an equal value whose last write failed goes to the database again.
    auto it = cache_.find(key);
    // Unchanged values skip the disk sync (the level selector saves its scroll on every stop).
    if (it != cache_.end() && it->second.saved && sameValue(it->second.value, value))
        return;
    // Stays false without a database, which is no error and is not logged here.
    bool saved = false;
    if (db_) {
        std::string error;
        saved = db_->put(key, value, error);
        if (!saved)
            log::error(describe(file_) + ": could not save \"" + std::string(key) + "\" (" + error +
                       "); it is kept for this session only");
    }
    // The value is moved only now, as put had to read it first. It enters the cache even when the
    // write failed, so reads see the newest value.
    if (it != cache_.end())
        it->second = Entry{std::move(value), saved};
    else
        cache_.emplace(std::string(key), Entry{std::move(value), saved});
}

// The database is asked even when the cache lacks the key, since the file may hold a row that was
// skipped on loading.
void PreferenceStore::deleteKey(std::string_view key) {
    if (auto it = cache_.find(key); it != cache_.end())
        cache_.erase(it);
    std::string error;
    if (db_ && !db_->erase(key, error))
        log::error(describe(file_) + ": could not delete \"" + std::string(key) + "\" (" + error +
                   "); it will be back next time");
}

// The cache is emptied first, so the values are gone for this session even if the file refuses.
void PreferenceStore::deleteAll() {
    cache_.clear();
    std::string error;
    if (db_ && !db_->eraseAll(error))
        log::error(describe(file_) + ": could not delete all values (" + error +
                   "); they will be back next time");
}

} // namespace engine
