/*
 * Maps sprite names to descriptions of pictures, taking the size of an SVG or PNG file from its
 * first bytes without decoding it. find() answers from one map and searches the world's resources
 * only for a name that has no entry, storing a failure as a null entry so that neither the search
 * nor its log line repeats. add() puts in-memory images into the same map, where they come before
 * files of the same name, and each replacement raises the revision by which holders of derived
 * data can tell that theirs is stale.
 */
#include "engine/render/SpriteLibrary.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// The value of attribute `name` inside an element's opening tag, or empty.
std::string attribute(std::string_view tag, std::string_view name) {
    // The name may also turn up inside a longer one, so the search goes on until a hit follows
    // whitespace and leads to a quoted value: in stroke-width="2" width="64", a search for width
    // skips the first hit because a '-' stands before it.
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string_view::npos) {
        bool startsWord = pos > 0 && (tag[pos - 1] == ' ' || tag[pos - 1] == '\n' ||
                                      tag[pos - 1] == '\t' || tag[pos - 1] == '\r');
        size_t eq = pos + name.size();
        while (eq < tag.size() && tag[eq] == ' ')
            ++eq;
        if (startsWord && eq < tag.size() && tag[eq] == '=') {
            size_t q = eq + 1;
            while (q < tag.size() && tag[q] == ' ')
                ++q;
            if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
                size_t end = tag.find(tag[q], q + 1);
                if (end != std::string_view::npos)
                    return std::string(tag.substr(q + 1, end - q - 1));
            }
        }
        pos += name.size();
    }
    return {};
}

// An SVG length in px (96 per inch, as the rasteriser reads it); 0 when absent or relative.
float svgLength(const std::string& text) {
    if (text.empty())
        return 0;
    // strtof stops at the unit, so "36pt" splits into 36 and "pt" and gives 48, while "50%" leaves
    // "%" and ends as 0.
    char* end = nullptr;
    float v = std::strtof(text.c_str(), &end);
    std::string unit(end ? end : "");
    if (unit == "" || unit == "px")
        return v;
    if (unit == "pt")
        return v * 96.0f / 72.0f;
    if (unit == "mm")
        return v * 96.0f / 25.4f;
    if (unit == "cm")
        return v * 96.0f / 2.54f;
    if (unit == "in")
        return v * 96.0f;
    return 0; // percentages and others: fall back to the viewBox
}

std::optional<SpriteAsset> describeSvg(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; gcount() tells how much of it is real.
    head.resize(static_cast<size_t>(in.gcount()));
    size_t start = head.find("<svg");
    if (start == std::string::npos)
        return std::nullopt;
    size_t end = head.find('>', start);
    std::string_view tag = std::string_view(head).substr(
        start, end == std::string::npos ? std::string::npos : end - start);
    float w = svgLength(attribute(tag, "width"));
    float h = svgLength(attribute(tag, "height"));
    // One unusable side discards the other as well, so both come from the viewBox and keep its
    // proportions.
    if (w <= 0 || h <= 0) {
        std::string box = attribute(tag, "viewBox");
        float x = 0, y = 0, bw = 0, bh = 0;
        for (char& c : box)
            if (c == ',')
                c = ' ';
        // With commas turned into blanks, "0,0,64,32" and "0 0 64 32" parse alike; x and y are
        // read only to reach the size.
        if (std::sscanf(box.c_str(), "%f %f %f %f", &x, &y, &bw, &bh) == 4) {
            w = bw;
            h = bh;
        }
    }
    if (w <= 0 || h <= 0)
        return std::nullopt;
    SpriteAsset a;
    a.kind = SpriteKind::Svg;
    a.file = file;
    a.pixelWidth = static_cast<int>(std::lround(w));
    a.pixelHeight = static_cast<int>(std::lround(h));
    return a;
}

std::optional<SpriteAsset> describePng(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24] = {};
    // These 24 bytes end with the width at offset 16 and the height at 20; a shorter file is
    // refused here.
    if (!in.read(reinterpret_cast<char*>(b), sizeof b))
        return std::nullopt;
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (b[i] != kSig[i])
            return std::nullopt;
    // PNG numbers are big-endian: 00 00 01 00 is 256. Each byte is widened to unsigned before its
    // shift, since a high byte would overflow a signed int.
    auto be32 = [&](int at) {
        return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) |
               uint32_t(b[at + 3]);
    };
    SpriteAsset a;
    a.kind = SpriteKind::Png;
    a.file = file;
    a.pixelWidth = static_cast<int>(be32(16));
    a.pixelHeight = static_cast<int>(be32(20));
    return a;
}

} // namespace

std::optional<SpriteAsset> SpriteLibrary::describeFile(const std::filesystem::path& file) {
    // The comparison is exact, so whatever is not ".svg" must pass the PNG signature check.
    return file.extension() == ".svg" ? describeSvg(file) : describePng(file);
}

const SpriteAsset* SpriteLibrary::registered(std::string_view name) const {
    auto it = assets_.find(std::string(name));
    return it != assets_.end() ? it->second.get() : nullptr;
}

const SpriteAsset* SpriteLibrary::find(std::string_view name) {
    auto it = assets_.find(std::string(name));
    // A null entry is a hit too: the name was searched before and failed.
    if (it != assets_.end())
        return it->second.get();
    std::unique_ptr<SpriteAsset> asset;
    if (auto file = world_.resources().resolve(name, {".svg", ".png"})) {
        if (auto described = describeFile(*file)) {
            asset = std::make_unique<SpriteAsset>(std::move(*described));
            asset->name = std::string(name);
        } else {
            log::error("sprite '" + std::string(name) + "': " + file->string() +
                       " has no readable size");
        }
    } else if (!name.empty()) {
        // An empty name stays out of the log but still gets its null entry below.
        log::error("sprite '" + std::string(name) + "' not found (.svg or .png)");
    }
    const SpriteAsset* raw = asset.get();
    assets_[std::string(name)] = std::move(asset);
    return raw;
}

const SpriteAsset& SpriteLibrary::add(std::string name, Image image, float pixelsPerUnit) {
    // An existing asset is refilled in place, so pointers to it see the new picture. The revision
    // starts at 0 for a new or null entry and is one higher after each replacement.
    auto& slot = assets_[name];
    uint64_t revision = slot ? slot->revision + 1 : 0;
    if (!slot)
        slot = std::make_unique<SpriteAsset>();
    slot->name = std::move(name);
    slot->kind = SpriteKind::Memory;
    slot->file.clear();
    // The size is read before the image is moved from below.
    slot->pixelWidth = image.width();
    slot->pixelHeight = image.height();
    slot->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit;
    slot->image = std::make_shared<const Image>(std::move(image));
    slot->revision = revision;
    return *slot;
}

bool SpriteLibrary::remove(std::string_view name) {
    auto it = assets_.find(std::string(name));
    // Entries for files and for known failures stay.
    if (it == assets_.end() || !it->second || it->second->kind != SpriteKind::Memory)
        return false;
    assets_.erase(it);
    return true;
}

SpriteLibrary* spriteLibraryOf(const World& world) {
    return world.system<SpriteLibrary>();
}

} // namespace engine
