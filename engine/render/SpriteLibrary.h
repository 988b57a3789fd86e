#pragma once
// Sprites by name: SVG or PNG files found through the world's resources, and pictures made at
// run time (an off-screen render) registered under a name. Knows sizes without a renderer.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/render/Image.h"

namespace engine {

class World;

constexpr float kPixelsPerUnit = 100.0f; // sprite pixels per world unit

enum class SpriteKind { Svg, Png, Memory };

struct SpriteAsset {
    std::string name;
    SpriteKind kind = SpriteKind::Png;
    std::filesystem::path file;          // Svg and Png
    std::shared_ptr<const Image> image;  // Memory
    int pixelWidth = 0, pixelHeight = 0; // SVG width/height in px, PNG or image pixels
    float pixelsPerUnit = kPixelsPerUnit;
    uint64_t revision = 0; // bumped when a memory sprite is replaced

    Vec2 worldSize() const { return {pixelWidth / pixelsPerUnit, pixelHeight / pixelsPerUnit}; }
};

class SpriteLibrary : public System {
public:
    explicit SpriteLibrary(World& world) : world_(world) {}

    // A registered picture first, then "<root>/<name>.svg" or ".png"; nullptr when neither
    // exists (logged once per name). The pointer stays valid while the library lives.
    const SpriteAsset* find(std::string_view name);

    // A picture registered under `name` with add(); nullptr otherwise (no file is looked for and
    // nothing is logged).
    const SpriteAsset* registered(std::string_view name) const;

    // Registers (or replaces) a picture under a name; sprite renderers and UI images can then
    // use the name as their sprite.
    const SpriteAsset& add(std::string name, Image image, float pixelsPerUnit = kPixelsPerUnit);
    bool remove(std::string_view name);

    // Reads a file's intrinsic size from its header (SVG width/height or viewBox, PNG IHDR).
    static std::optional<SpriteAsset> describeFile(const std::filesystem::path& file);

private:
    World& world_;
    std::unordered_map<std::string, std::unique_ptr<SpriteAsset>> assets_; // null: known missing
};

// The world's library, or nullptr when the render basics were not installed.
SpriteLibrary* spriteLibraryOf(const World& world);

} // namespace engine
