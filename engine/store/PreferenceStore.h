#pragma once
// The game's saved progress and settings: int, float and string values by key. Reads come from
// memory (the game reads some keys every frame); every write goes straight to the save file as
// its own durable transaction. Main thread only.

#include "engine/store/DataDir.h"
#include "engine/store/PrefValue.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SaveDatabase;

class PreferenceStore {
public:
    // Creates missing folders. Never fails and never throws: a damaged file is moved aside and
    // a fresh one started; a file that cannot be opened at all gives a store whose values last
    // for this session only. Either is said once in the log.
    static std::unique_ptr<PreferenceStore> open(const std::filesystem::path& file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // An absent key, or one holding another type, reads as `def`. Keys are case-sensitive UTF-8.
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.0f) const;
    std::string getString(std::string_view key, std::string_view def = "") const;
    bool hasKey(std::string_view key) const;

    // Each replaces whatever the key held, of any type. A write the file refuses (disk full...)
    // is logged and the value still reads back until the game quits.
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    const std::filesystem::path& file() const { return file_; }
    // False when no save file stands behind the store (see open).
    bool persistent() const { return db_ != nullptr; }
    // True when the save file could only be read (a read-only folder or file): its values are
    // here, changes last for this session only.
    bool readOnly() const { return readOnly_; }

private:
    struct Entry {
        PrefValue value;
        bool saved = false; // the file holds this value
    };

    PreferenceStore(std::filesystem::path file, std::unique_ptr<SaveDatabase> db);
    template <class T> T get(std::string_view key, T def) const;
    void set(std::string_view key, PrefValue value);

    std::filesystem::path file_;
    std::unique_ptr<SaveDatabase> db_;
    std::map<std::string, Entry, std::less<>> cache_;
    bool readOnly_ = false;
};

} // namespace engine
