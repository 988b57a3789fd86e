// trufflo_iconrender: renders an SVG into square PNGs of the given sizes, for the desktop's
// icon theme: trufflo_iconrender icon.svg OUT_DIR 16 32 48 ... writes
// OUT_DIR/<N>x<N>/apps/<name>.png.

#include <SDL.h>
#include <SDL_image.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    // At least one size is required. Exit status 2 means bad arguments, 1 a file that could not be
    // read, rendered or written.
    if (argc < 4) {
        std::fprintf(stderr, "usage: trufflo_iconrender ICON.svg OUT_DIR SIZE...\n");
        return 2;
    }
    const std::filesystem::path svg = argv[1], out = argv[2];
    const std::string name = svg.stem().string();
    for (int i = 3; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        // atoi gives 0 for text that is not a number, so the lower bound rejects that too. Sizes
        // are checked as they come up, so PNGs written for earlier sizes stay when a later one is
        // bad.
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "trufflo_iconrender: bad size '%s'\n", argv[i]);
            return 2;
        }
        SDL_RWops* in = SDL_RWFromFile(svg.string().c_str(), "rb");
        if (!in) {
            std::fprintf(stderr, "trufflo_iconrender: %s: %s\n", svg.c_str(), SDL_GetError());
            return 1;
        }
        SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
        // The loader leaves the stream open, so it is closed here, before the result is tested,
        // and both outcomes release it. The next size opens the file anew.
        SDL_RWclose(in);
        if (!picture) {
            std::fprintf(stderr, "trufflo_iconrender: %s: %s\n", svg.c_str(), IMG_GetError());
            return 1;
        }
        std::filesystem::path dir =
            out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(dir);
        std::filesystem::path png = dir / (name + ".png");
        int saved = IMG_SavePNG(picture, png.string().c_str());
        // The result is kept in a variable so that the surface is freed on failure as well.
        SDL_FreeSurface(picture);
        if (saved != 0) {
            std::fprintf(stderr, "trufflo_iconrender: %s: %s\n", png.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}
