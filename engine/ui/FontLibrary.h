#pragma once
// Fonts found on the machine at run time: a font resource ("Fonts/x.ttf"), the DejaVu fonts'
// usual folder, then fontconfig's best match. Opened fonts are kept by (file, pixel size,
// outline).

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

struct _TTF_Font;

namespace engine {

class Resources;

constexpr const char* kDefaultFont = "DejaVuSans-Bold";

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file for a name such as "DejaVuSans-Bold" (file stem, "Family-Style", or a
    // path); falls back to the default font, then any sans-serif face. Cached per name.
    std::optional<std::filesystem::path> find(const std::string& name, const Resources* resources);
    // An open font; nullptr when the file cannot be opened (reported once).
    _TTF_Font* open(const std::filesystem::path& file, int pixelSize, int outline);

    // The lookup itself, without caching.
    static std::optional<std::filesystem::path> locate(const std::string& name,
                                                       const Resources* resources);

private:
    std::unordered_map<std::string, std::optional<std::filesystem::path>> found_;
    std::map<std::tuple<std::string, int, int>, _TTF_Font*> open_;
    bool ttfReady_ = false;
};

} // namespace engine
