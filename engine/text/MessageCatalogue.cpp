/*
 * Turns the bytes of a .mo file into a hash map from message to translation, which lookups then
 * read. load passes the whole file to parse, which checks the header, the extent of both string
 * tables and then the extent of each string before reading it. The new map is built aside and
 * moved in at the end, so a failed load or parse leaves the earlier messages in place.
 */
#include "engine/text/MessageCatalogue.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

constexpr uint32_t kMagic = 0x950412de;
// The magic number as it reads when the file has the other byte order: swap32(0x950412de) gives
// 0xde120495.
constexpr uint32_t kMagicSwapped = 0xde120495;
constexpr size_t kHeaderBytes = 28;

uint32_t swap32(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xff00) | ((v << 8) & 0xff0000) | (v << 24);
}

} // namespace

bool MessageCatalogue::load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error)
            *error = file.string() + ": cannot be read";
        return false;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string why;
    if (!parse(bytes.str(), &why)) {
        if (error)
            *error = file.string() + ": " + why;
        return false;
    }
    return true;
}

bool MessageCatalogue::parse(std::string_view bytes, std::string* error) {
    auto fail = [error](const char* why) {
        if (error)
            *error = why;
        return false;
    };
    if (bytes.size() < kHeaderBytes)
        return fail("too short for a .mo file");
    bool swapped = false;
    // Low byte first, whatever the host's own order. The unsigned char cast keeps bytes from 0x80
    // up from sign-extending over the higher bits. swapped is captured by reference, so setting it
    // below affects the later reads.
    auto word = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
        return swapped ? swap32(v) : v;
    };
    uint32_t magic = word(0);
    if (magic == kMagicSwapped)
        swapped = true;
    else if (magic != kMagic)
        return fail("not a .mo file (bad magic number)");
    if (word(4) >> 16 != 0)
        return fail("unknown .mo major revision");
    // Held in 64 bits so that count * 8 plus a table offset cannot wrap around and slip under the
    // size check.
    const uint64_t count = word(8), originals = word(12), translations = word(16);
    if (originals + count * 8 > bytes.size() || translations + count * 8 > bytes.size())
        return fail("string tables run past the end of the file");
    auto string = [&](uint64_t table, uint64_t i, std::string_view& out) {
        // An entry is a length, then an offset: with the table at 28, entry 2 has them at 44 and
        // 48.
        uint64_t length = word(table + i * 8), offset = word(table + i * 8 + 4);
        if (offset + length > bytes.size())
            return false;
        out = bytes.substr(offset, length);
        return true;
    };
    std::unordered_map<std::string, std::string> messages;
    for (uint64_t i = 0; i < count; ++i) {
        std::string_view id, text;
        if (!string(originals, i, id) || !string(translations, i, text))
            return fail("a string runs past the end of the file");
        if (id.empty())
            continue; // the header entry
        // Plural forms: the singular of each side.
        id = id.substr(0, id.find('\0'));
        text = text.substr(0, text.find('\0'));
        // An untranslated message stays out of the map, so translate falls back to its msgid. Of
        // duplicate ids, emplace keeps the first.
        if (!text.empty())
            messages.emplace(std::string(id), std::string(text));
    }
    messages_ = std::move(messages);
    return true;
}

// On a miss the result refers to the caller's own string, so it lasts no longer than that; on a
// hit it lasts until the map is replaced or cleared.
const std::string& MessageCatalogue::translate(const std::string& msgid) const {
    auto it = messages_.find(msgid);
    return it == messages_.end() ? msgid : it->second;
}

} // namespace engine
