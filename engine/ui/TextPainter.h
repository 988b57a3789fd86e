#pragma once
// Rasterises UI texts with SDL_ttf into white textures (tinted when drawn), one per text
// element, made again only when its text, font, pixel size, wrap width or alignment changes.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/FontLibrary.h"

namespace engine {

class RenderDevice;
class Resources;
class UIText;

struct TextRequest {
    std::string text;
    std::string font;
    int pixelSize = 0;
    int wrapWidth = 0; // pixels; 0: break at newlines only
    int align = 1;     // 0 left, 1 centre, 2 right (between the lines of a wrapped text)
    bool operator==(const TextRequest&) const = default;
};

class TextPainter {
public:
    explicit TextPainter(std::shared_ptr<RenderDevice> device);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // The texture of the element's text; empty for an empty text or a missing font.
    Texture render(const UIText& owner, const TextRequest& request, const Resources* resources);
    // The largest pixel size up to the request's at which no word of the text is wider than
    // the wrap width, so a long word (a translation, often) shrinks instead of breaking.
    int sizeFittingWords(const TextRequest& request, const Resources* resources);
    // Releases textures of texts that are gone or were not drawn for a while.
    void endFrame();

    FontLibrary& fonts() { return fonts_; }

private:
    struct Entry {
        Ref<UIText> owner;
        TextRequest request;
        Texture texture;
        uint64_t lastUsed = 0;
    };
    std::shared_ptr<RenderDevice> device_;
    FontLibrary fonts_;
    std::unordered_map<const UIText*, Entry> entries_;
    uint64_t frame_ = 0;
    uint64_t deviceLossesSeen_ = 0; // the device's losses this painter has made its texts after
};

} // namespace engine
