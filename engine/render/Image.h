#pragma once
// An RGBA picture in memory (8 bits a channel, rows top to bottom): frames read back from the
// renderer, off-screen renders that become sprites, screenshots.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height)
        : width_(width), height_(height), pixels_(size_t(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    Rgba8 at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    void set(int x, int y, Rgba8 c) { pixels_[size_t(y) * width_ + x] = c; }
    // Bytes r, g, b, a per pixel, row after row.
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    int pitch() const { return width_ * 4; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

// Writes a PNG; false with a reason in `error` when it cannot.
bool savePng(const Image& image, const std::filesystem::path& file, std::string* error = nullptr);

} // namespace engine
