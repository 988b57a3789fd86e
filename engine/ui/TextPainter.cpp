/*
 * Turns UI texts into SDL textures and keeps one per UIText, keyed by its address. A text goes
 * from font lookup through an open font and a surface to a texture, which later calls with an
 * equal request get back. sizeFittingWords() only measures, with fonts from the same library.
 * endFrame() advances the count by which unused entries age, so it belongs once after each frame's
 * drawing.
 */
#include "engine/ui/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>

#include "engine/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/UIText.h"

namespace engine {

TextPainter::TextPainter(std::shared_ptr<RenderDevice> device) : device_(std::move(device)) {}

// The body runs before the members are destroyed, so device_ is still held while the textures go.
TextPainter::~TextPainter() {
    for (auto& [key, e] : entries_)
        if (e.texture.texture)
            SDL_DestroyTexture(e.texture.texture);
}

int TextPainter::sizeFittingWords(const TextRequest& request, const Resources* resources) {
    if (request.wrapWidth <= 0 || request.pixelSize <= 0 || request.text.empty())
        return request.pixelSize;
    auto file = fonts_.find(request.font, resources);
    TTF_Font* font = file ? fonts_.open(*file, request.pixelSize, 0) : nullptr;
    if (!font)
        return request.pixelSize;
    int widest = 0;
    size_t start = 0;
    const std::string& t = request.text;
    while (start < t.size()) {
        size_t end = t.find_first_of(" \n", start);
        if (end == std::string::npos)
            end = t.size();
        if (end > start) {
            int w = 0, h = 0;
            if (TTF_SizeUTF8(font, t.substr(start, end - start).c_str(), &w, &h) == 0)
                widest = std::max(widest, w);
        }
        start = end + 1;
    }
    if (widest <= request.wrapWidth)
        return request.pixelSize;
    // Scales by wrap width over widest word, rounded down: size 40, width 200 and a 250-pixel word
    // give 32. widest exceeds a positive wrapWidth here, so it cannot be zero.
    return std::max(1, request.pixelSize * request.wrapWidth / widest);
}

Texture TextPainter::render(const UIText& owner, const TextRequest& request,
                            const Resources* resources) {
    if (device_->deviceLosses() != deviceLossesSeen_) { // every text is drawn again
        deviceLossesSeen_ = device_->deviceLosses();
        for (auto& [key, old] : entries_)
            if (old.texture.texture)
                SDL_DestroyTexture(old.texture.texture);
        entries_.clear();
    }
    Entry& e = entries_[&owner];
    e.lastUsed = frame_;
    // The owner is compared as well as the key, since a new UIText may sit at a destroyed one's
    // address.
    if (e.owner.get() == &owner && e.request == request)
        return e.texture;
    if (e.texture.texture)
        SDL_DestroyTexture(e.texture.texture);
    // Stored before anything below can fail, so a failure is kept as an empty texture and not
    // retried while the request stays equal.
    e = Entry{const_cast<UIText*>(&owner), request, {}, frame_};
    if (request.text.empty() || request.pixelSize <= 0)
        return {};
    auto file = fonts_.find(request.font, resources);
    if (!file)
        return {};
    TTF_Font* font = fonts_.open(*file, request.pixelSize, 0);
    if (!font)
        return {};
    // Alignment is state of the open font, which texts of the same file and size share, so it is
    // set before each rendering.
    TTF_SetFontWrappedAlign(font, request.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : request.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, request.text.c_str(), SDL_Color{255, 255, 255, 255},
        static_cast<Uint32>(request.wrapWidth > 0 ? request.wrapWidth : 0));
    if (!surface) {
        log::error("text '" + request.text + "': " + TTF_GetError());
        return {};
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(device_->sdl(), surface);
    SDL_FreeSurface(surface);
    if (!tex)
        return {};
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    e.texture.texture = tex;
    SDL_QueryTexture(tex, nullptr, nullptr, &e.texture.width, &e.texture.height);
    e.texture.id = device_->newTextureId();
    return e.texture;
}

void TextPainter::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // frame_ was just raised, so an unused entry goes at the 301st endFrame() after its last
        // use.
        bool gone = !it->second.owner || frame_ - it->second.lastUsed > 300;
        if (gone) {
            if (it->second.texture.texture)
                SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
