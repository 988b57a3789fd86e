/*
 * Saves rasterised pictures as files made of a fixed header followed by tightly packed 32-bit
 * rows, and reads them back. The key made from the source bytes and the size determines the file
 * name and is checked again against the header on reading. Loading into a new surface goes through
 * the same checked read as loading into the caller's memory. An empty folder path switches both
 * reading and writing off.
 */
#include "engine/render/SpriteDiskCache.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <vector>

namespace engine {

namespace {

constexpr char kMagic[8] = {'T', 'R', 'F', 'S', 'P', 'R', '1', '\n'};

// Written and read as raw memory, so the files follow this machine's byte order and the struct's
// layout; changing a field makes stored files unreadable.
struct Header {
    char magic[8];
    uint64_t hash;
    uint32_t width, height;
};

// Multiplication wraps at 64 bits. File names depend on the result, so altering a constant makes
// existing files unreachable.
uint64_t fnv1a(std::string_view bytes) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

} // namespace

std::filesystem::path SpriteDiskCache::defaultFolder() {
    // Only absolute paths are accepted; an unset, empty or relative value falls through to HOME,
    // and failing that to an empty path.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "trufflo" / "sprites";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".cache" / "trufflo" / "sprites";
    return {};
}

SpriteDiskCache::SpriteDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

SpriteDiskCache::Key SpriteDiskCache::keyFor(std::string_view bytes, int width, int height) {
    return {fnv1a(bytes), width, height};
}

std::filesystem::path SpriteDiskCache::fileFor(const Key& key) const {
    char name[64];
    // The hash is padded to 16 hex digits: hash 0x1f at 64 x 32 becomes 000000000000001f-64x32.px.
    std::snprintf(name, sizeof name, "%016llx-%dx%d.px", static_cast<unsigned long long>(key.hash),
                  key.width, key.height);
    return folder_ / name;
}

bool SpriteDiskCache::loadInto(const Key& key, void* pixels, int pitch) const {
    if (!enabled() || key.width <= 0 || key.height <= 0 || !pixels || pitch < key.width * 4)
        return false;
    std::FILE* f = std::fopen(fileFor(key).c_str(), "rb");
    if (!f)
        return false;
    Header h{};
    bool ok = std::fread(&h, sizeof h, 1, f) == 1 &&
              std::memcmp(h.magic, kMagic, sizeof kMagic) == 0 && h.hash == key.hash &&
              h.width == uint32_t(key.width) && h.height == uint32_t(key.height);
    const size_t row = size_t(key.width) * 4;
    // Tight rows are read in one go. Otherwise each row lands at its pitch: width 10 with pitch 64
    // reads 40 bytes at offsets 0, 64, 128, and the padding is untouched.
    if (ok && pitch == int(row)) {
        ok = std::fread(pixels, row * key.height, 1, f) == 1;
    } else {
        for (int y = 0; ok && y < key.height; ++y)
            ok = std::fread(static_cast<uint8_t*>(pixels) + size_t(y) * pitch, row, 1, f) == 1;
    }
    ok = ok && std::fgetc(f) == EOF; // nothing after the pixels
    std::fclose(f);
    return ok;
}

SDL_Surface* SpriteDiskCache::load(const Key& key) const {
    if (!enabled() || key.width <= 0 || key.height <= 0)
        return nullptr;
    // The pixels are read straight into the surface's own memory, not cleared first.
    const size_t bytes = size_t(key.width) * key.height * 4;
    // Allocated with SDL's allocator because the surface will release it. Until the flag below is
    // cleared this function owns the memory; afterwards SDL_FreeSurface frees both.
    void* pixels = SDL_malloc(bytes);
    SDL_Surface* s =
        pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, key.width, key.height, 32,
                                                    key.width * 4, SDL_PIXELFORMAT_ARGB8888)
               : nullptr;
    if (!s) {
        SDL_free(pixels);
        return nullptr;
    }
    s->flags &= ~SDL_PREALLOC; // the surface frees its pixels
    if (!loadInto(key, pixels, key.width * 4)) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return s;
}

bool SpriteDiskCache::store(const Key& key, SDL_Surface* s) const {
    if (!enabled() || !s || s->format->format != SDL_PIXELFORMAT_ARGB8888 || s->w != key.width ||
        s->h != key.height)
        return false;
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec)
        return false;
    std::filesystem::path file = fileFor(key);
    std::filesystem::path temp = file;
    // The random suffix keeps two writers of the same picture apart, and staying in the same
    // folder lets the rename replace the file in one step.
    temp += ".tmp" + std::to_string(std::random_device{}());
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.hash = key.hash;
    h.width = uint32_t(key.width);
    h.height = uint32_t(key.height);
    bool ok = std::fwrite(&h, sizeof h, 1, f) == 1;
    // Written row by row to leave out the surface's pitch padding, which the reader does not
    // expect.
    for (int y = 0; ok && y < s->h; ++y)
        ok = std::fwrite(static_cast<const uint8_t*>(s->pixels) + size_t(y) * s->pitch,
                         size_t(s->w) * 4, 1, f) == 1;
    // Closing flushes buffered data and can itself fail. It comes first in the expression so the
    // file is closed even after a failed write.
    ok = std::fclose(f) == 0 && ok;
    if (ok)
        std::filesystem::rename(temp, file, ec);
    if (!ok || ec)
        std::filesystem::remove(temp, ec);
    return ok && !ec;
}

} // namespace engine
