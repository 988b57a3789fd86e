#pragma once
// Rasterised sprites kept on disk between runs, in the user's cache folder
// ($XDG_CACHE_HOME/trufflo/sprites, else ~/.cache/trufflo/sprites). A picture is stored under
// the hash of its file's bytes and its pixel size, with both written into the file again: a
// changed SVG gets a new name, and a file whose header, hash, size or length does not match
// is ignored and written again. Writes go through a temporary file renamed into place.

#include <cstdint>
#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace engine {

class SpriteDiskCache {
public:
    // The user's cache folder for sprites; empty when there is none to be found.
    static std::filesystem::path defaultFolder();

    explicit SpriteDiskCache(std::filesystem::path folder = defaultFolder());
    bool enabled() const { return !folder_.empty(); }
    const std::filesystem::path& folder() const { return folder_; }

    struct Key {
        uint64_t hash = 0; // of the source file's bytes
        int width = 0, height = 0;
    };
    static Key keyFor(std::string_view sourceBytes, int width, int height);

    // The stored picture (ARGB8888, the frame's format), or nullptr when missing or stale.
    SDL_Surface* load(const Key& key) const;
    // The same read into `pixels` (rows `pitch` bytes apart, e.g. a locked texture's); false
    // when missing or stale (the pixels are then undefined).
    bool loadInto(const Key& key, void* pixels, int pitch) const;
    // Stores an ARGB8888 surface of the key's size; false when it could not be written.
    bool store(const Key& key, SDL_Surface* surface) const;

    std::filesystem::path fileFor(const Key& key) const;

private:
    std::filesystem::path folder_;
};

} // namespace engine
