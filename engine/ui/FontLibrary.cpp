/*
 * Maps font names to files and files to open SDL_ttf fonts, with a cache for each step. A caller
 * passes a name to find(), which tries locate() and then the fallbacks, and hands the resulting
 * path to open(). Both caches also remember failures, so a missing font is not searched for or
 * reported at each use.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>
#include <array>
#include <cstdio>

#include "engine/Log.h"
#include "engine/scene/Resources.h"

namespace engine {

namespace {

// fontconfig's answer for a pattern such as "DejaVu Sans:style=Bold".
std::optional<std::filesystem::path> fontconfigMatch(const std::string& pattern) {
    std::string quoted;
    for (char c : pattern)
        if (c != '\'' && c != '\\' && c != '"' && c != '$' && c != '`')
            quoted += c;
    // The %{file} format prints the path without a newline, so the output can be used as a path
    // unchanged. Without fc-match the output is empty and the result is nullopt.
    std::string cmd = "fc-match -f '%{file}' '" + quoted + "' 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe)
        return std::nullopt;
    std::array<char, 512> buf{};
    std::string out;
    while (size_t n = fread(buf.data(), 1, buf.size(), pipe))
        out.append(buf.data(), n);
    pclose(pipe);
    std::error_code ec;
    if (!out.empty() && std::filesystem::is_regular_file(out, ec))
        return std::filesystem::path(out);
    return std::nullopt;
}

} // namespace

FontLibrary::FontLibrary() {
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_)
        log::error(std::string("fonts: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts have to be closed before TTF_Quit shuts the library down; null entries are remembered
    // failures.
    for (auto& [key, font] : open_)
        if (font)
            TTF_CloseFont(font);
    if (ttfReady_)
        TTF_Quit();
}

std::optional<std::filesystem::path> FontLibrary::locate(const std::string& name,
                                                         const Resources* resources) {
    std::error_code ec;
    if (name.empty())
        return std::nullopt;
    // A name with a slash that is no file on disk is not rejected, since it may still be a
    // resource path.
    if (name.find('/') != std::string::npos && std::filesystem::is_regular_file(name, ec))
        return std::filesystem::path(name);
    if (resources)
        if (auto file = resources->resolve(name, {".ttf", ".otf", ""}))
            if (std::filesystem::is_regular_file(*file, ec))
                return file;
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                            "/usr/share/fonts/TTF/"}) {
        std::filesystem::path p = std::filesystem::path(dir) / (name + ".ttf");
        if (std::filesystem::is_regular_file(p, ec))
            return p;
    }
    // "DejaVuSans-Bold" -> family "DejaVuSans", style "Bold" (fontconfig reads '-' as a size).
    std::string pattern = name;
    // Only the first dash splits the name; later ones stay in the style.
    if (size_t dash = pattern.find('-'); dash != std::string::npos)
        pattern = pattern.substr(0, dash) + ":style=" + pattern.substr(dash + 1);
    // fc-match answers with the closest face it knows, so even a misspelt name usually yields some
    // font here.
    return fontconfigMatch(pattern);
}

std::optional<std::filesystem::path> FontLibrary::find(const std::string& name,
                                                       const Resources* resources) {
    auto it = found_.find(name);
    if (it != found_.end())
        return it->second;
    auto file = locate(name, resources);
    if (!file && name != kDefaultFont)
        file = locate(kDefaultFont, resources);
    if (!file)
        file = fontconfigMatch("sans-serif:bold");
    if (!file)
        log::error("font '" + name + "': no font file found on this machine");
    // The result is kept even when empty, and later calls for the name ignore their resources
    // argument.
    found_[name] = file;
    return file;
}

TTF_Font* FontLibrary::open(const std::filesystem::path& file, int pixelSize, int outline) {
    if (!ttfReady_ || pixelSize <= 0)
        return nullptr;
    // The outline is part of the key because it is set on the font object itself, which all users
    // of the entry share.
    auto key = std::make_tuple(file.string(), pixelSize, outline);
    auto it = open_.find(key);
    if (it != open_.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font)
        log::error("font " + file.string() + ": " + TTF_GetError());
    else if (outline > 0)
        TTF_SetFontOutline(font, outline);
    // Checked before the new font is stored: with 65 entries held, the next new key closes them
    // all and leaves one. Pointers returned earlier are then dangling, so callers must fetch the
    // font again for each use instead of keeping it.
    if (open_.size() > 64) { // sizes change with scale tweens; keep the set small
        for (auto& [k, f] : open_)
            if (f)
                TTF_CloseFont(f);
        open_.clear();
    }
    open_[key] = font;
    return font;
}

} // namespace engine
