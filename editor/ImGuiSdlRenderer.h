#pragma once
// Draws Dear ImGui's frames with the SDL renderer (SDL_RenderGeometryRaw), into whatever target
// the renderer has: the Debian package ships the SDL2 platform backend but not its renderer one.

struct ImDrawData;
struct SDL_Renderer;
struct SDL_Texture;

namespace editor {

class ImGuiSdlRenderer {
public:
    // Makes the font texture of the current ImGui context.
    explicit ImGuiSdlRenderer(SDL_Renderer* renderer);
    ~ImGuiSdlRenderer();
    ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
    ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

    void render(const ImDrawData* data);

private:
    SDL_Renderer* renderer_;
    SDL_Texture* font_ = nullptr;
};

} // namespace editor
