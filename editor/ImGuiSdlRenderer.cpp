/*
 * Uploads ImGui's font atlas as an SDL texture, then replays each frame's draw lists as indexed
 * triangles. The constructor stores the texture's pointer in the atlas, and draw commands hand it
 * back as their texture id. The ImGui context must therefore exist before construction and outlive
 * the destructor, as must the SDL renderer.
 */
#include "editor/ImGuiSdlRenderer.h"

#include <SDL.h>
#include <cstddef>
#include <imgui.h>

namespace editor {

ImGuiSdlRenderer::ImGuiSdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // ABGR8888 names a packed 32-bit value, so on little-endian machines its bytes lie in memory
    // as R, G, B, A, the order ImGui delivers.
    font_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width,
                              height);
    if (font_) {
        SDL_UpdateTexture(font_, nullptr, pixels, 4 * width);
        SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(font_, SDL_ScaleModeLinear);
    }
    io.Fonts->SetTexID(static_cast<ImTextureID>(font_));
}

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
    // Clears the atlas's id first so that it doesn't keep a pointer to the destroyed texture.
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    if (font_)
        SDL_DestroyTexture(font_);
}

void ImGuiSdlRenderer::render(const ImDrawData* data) {
    if (!data || data->TotalVtxCount == 0)
        return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // ImDrawCallback_ResetRenderState is a marker value, not a callable function, so
                // it must be filtered out before the call.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState)
                    cmd.UserCallback(list, &cmd);
                continue;
            }
            // ClipRect holds two corners, while SDL wants a position and size: with origin 0,0,
            // corners (10, 20) and (110, 70) become 100 by 50 at (10, 20).
            const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - origin.x),
                                static_cast<int>(cmd.ClipRect.y - origin.y),
                                static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                                static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0)
                continue;
            SDL_RenderSetClipRect(renderer_, &clip);
            // Indices count from the command's own VtxOffset, so the vertex count passed below
            // shrinks too: 500 vertices at offset 200 leave 300.
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            const char* base = reinterpret_cast<const char*>(v);
            SDL_RenderGeometryRaw(
                renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
                reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)),
                sizeof(ImDrawVert),
                reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)),
                sizeof(ImDrawVert), reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)),
                sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // Without this, later drawing would stay confined to the last command's rectangle.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

} // namespace editor
