#pragma once
// A frame's drawing, recorded instead of sent to SDL at once: textured copies (upright or
// rotated) and triangle lists, each with the screen box it can touch and the part that drew it.
// The render system compares a frame's list with the last one to keep the unchanged part of
// the picture (see StillLayer).

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

struct DrawCommand {
    enum class Kind : uint8_t { Copy, CopyRotated, Geometry };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;
    uint64_t textureId = 0; // 0 for a texture of unknown content (never kept in a layer)
    SDL_Color color{255, 255, 255, 255}; // colour and alpha modulation of a copy
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    int flip = SDL_FLIP_NONE;
    uint32_t firstVertex = 0, vertexCount = 0; // geometry, in the list's vertex arrays
    uint32_t firstIndex = 0, indexCount = 0;
    SDL_Rect bounds{}; // the pixels it may change, with a margin for filtering
    const void* owner = nullptr;
    uint32_t part = 0; // the owner's n-th command this frame

    bool keepable() const { return texture == nullptr || textureId != 0; }
};

class ScaledCopies;

class DrawList {
public:
    void clear();
    bool empty() const { return commands_.empty(); }
    size_t size() const { return commands_.size(); }
    const DrawCommand& operator[](size_t i) const { return commands_[i]; }

    // Records a copy; false when it cannot touch the target (the command is dropped).
    void addCopy(DrawCommand command, int targetWidth, int targetHeight);
    // Records triangles already in screen space (xy pairs, uv pairs, packed colours).
    void addGeometry(DrawCommand command, const float* xy, const float* uv, const int* colors,
                     size_t vertices, const int* indices, size_t count, int targetWidth,
                     int targetHeight);

    // Whether command a of this list draws exactly what command b of `other` draws.
    bool same(size_t a, const DrawList& other, size_t b) const;
    // Appends command i of `from` (with its vertices).
    void copyFrom(const DrawList& from, size_t i);
    // Sends command i to the renderer; a scaled copy comes from `copies` when it has it.
    void issue(SDL_Renderer* renderer, size_t i, ScaledCopies* copies = nullptr) const;

private:
    bool clip(DrawCommand& c, float x0, float y0, float x1, float y1, int w, int h);

    std::vector<DrawCommand> commands_;
    std::vector<float> xy_, uv_;
    std::vector<int> colors_, indices_;
};

} // namespace engine
