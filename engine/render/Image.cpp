/*
 * Encodes an in-memory picture as a PNG through SDL_image, with a false return and an optional
 * reason on failure.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

bool savePng(const Image& image, const std::filesystem::path& file, std::string* error) {
    if (image.empty()) {
        if (error)
            *error = "the image is empty";
        return false;
    }
    // The surface borrows the image's pixels, so freeing it leaves them alone. RGBA32 means r, g,
    // b, a in byte order on any platform.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.bytes()), image.width(), image.height(), 32, image.pitch(),
        SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error)
            *error = SDL_GetError();
        return false;
    }
    int rc = IMG_SavePNG(surface, file.string().c_str());
    SDL_FreeSurface(surface);
    if (rc != 0 && error)
        *error = IMG_GetError();
    return rc == 0;
}

} // namespace engine
