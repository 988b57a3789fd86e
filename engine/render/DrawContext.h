#pragma once
// What a renderer needs while it draws: the SDL renderer, the view of the target, textures and
// sprites, plus helpers that turn world-space quads and triangles into SDL geometry.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextureCache.h"
#include "engine/render/View.h"

struct SDL_Renderer;

namespace engine {

class DrawList;
class SpriteLibrary;
class World;
struct SpriteAsset;

// A vertex in world space with a colour and texture coordinates.
struct WorldVertex {
    Vec2 position;
    Color color = Color::white();
    Vec2 uv;
};

class DrawContext {
public:
    DrawContext(World& world, SDL_Renderer* sdl, const View& view, TextureCache& textures,
                SpriteLibrary& sprites)
        : world_(world), sdl_(sdl), view_(view), textures_(textures), sprites_(sprites) {}

    World& world() const { return world_; }
    SDL_Renderer* sdl() const { return sdl_; }
    const View& view() const { return view_; }
    TextureCache& textures() const { return textures_; }
    SpriteLibrary& sprites() const { return sprites_; }

    // Records into `list` instead of drawing (null: draw at once).
    void recordInto(DrawList* list) { list_ = list; }
    DrawList* list() const { return list_; }
    // The part whose drawing follows (it names the recorded commands).
    void setOwner(const void* owner) {
        owner_ = owner;
        part_ = 0;
    }

    // Triangles in world space, textured or (texture null) flat.
    void drawTriangles(const Texture& texture, const std::vector<WorldVertex>& vertices,
                       const std::vector<int>& indices);
    // A quad given by its corners in world space (bottom-left, bottom-right, top-right,
    // top-left) showing the texture rectangle uv0..uv1 (uv y down, as in the picture).
    void drawQuad(const Texture& texture, const Vec2 corners[4], Vec2 uv0, Vec2 uv1, Color color);

private:
    bool drawRectangle(const Texture& texture, const Vec2 screen[4], Vec2 uv0, Vec2 uv1,
                       Color color);

    World& world_;
    SDL_Renderer* sdl_;
    View view_;
    TextureCache& textures_;
    SpriteLibrary& sprites_;
    std::vector<float> xy_, uv_;
    std::vector<int> colors_, indices_;
    DrawList* list_ = nullptr;
    const void* owner_ = nullptr;
    uint32_t part_ = 0;
};

// 0..1 floats to an SDL colour (packed r, g, b, a bytes).
uint32_t packColor(Color c);

} // namespace engine
