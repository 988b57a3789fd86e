/*
 * Finds the catalogue of a language under the locale roots, loads it and keeps it with the
 * language's name, so the two change together. The roots have to be set before setLanguage or
 * available is called, because both search them at that moment and new roots do not reload
 * anything. English needs no file: it is the state with an empty catalogue, and the one any failed
 * switch ends in.
 */
#include "engine/text/Translations.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/core/World.h"

namespace engine {

// The first root holding the file wins, so the order of the roots decides between duplicates. An
// empty path means none has it.
std::filesystem::path Translations::fileFor(const std::string& language) const {
    std::error_code ec;
    for (const auto& root : roots_) {
        auto file = root / language / "LC_MESSAGES" / (kDomain + ".mo");
        if (std::filesystem::is_regular_file(file, ec))
            return file;
    }
    return {};
}

bool Translations::setLanguage(const std::string& language) {
    if (language == kEnglish || language.empty()) {
        catalogue_.clear();
        language_ = kEnglish;
        return true;
    }
    std::filesystem::path file = fileFor(language);
    std::string error;
    // Loaded into a local first, but a failure still drops the previous language: going from "ru"
    // to a missing one ends in English, not in "ru".
    MessageCatalogue next;
    if (file.empty() || !next.load(file, &error)) {
        log::warn("language '" + language + "': " +
                  (file.empty() ? "no catalogue " + language + "/LC_MESSAGES/" + kDomain + ".mo"
                                : error) +
                  "; texts stay in English");
        catalogue_.clear();
        language_ = kEnglish;
        return false;
    }
    catalogue_ = std::move(next);
    language_ = language;
    log::info("language: " + language + " (" + std::to_string(catalogue_.size()) + " messages)");
    return true;
}

std::vector<std::string> Translations::available() const {
    std::vector<std::string> out{kEnglish};
    std::error_code ec;
    // With ec, a root that cannot be opened gives an empty loop instead of an exception. A folder
    // counts only if fileFor finds its catalogue, and one present under two roots is listed once.
    for (const auto& root : roots_)
        for (const auto& entry : std::filesystem::directory_iterator(root, ec)) {
            std::string name = entry.path().filename().string();
            if (!fileFor(name).empty() && std::find(out.begin(), out.end(), name) == out.end())
                out.push_back(name);
        }
    std::sort(out.begin(), out.end());
    return out;
}

// The first variable that is set and not empty decides, even when it names no usable language:
// "C.UTF-8" gives "en" without looking further. "pt_BR:pt" is cut to "pt_BR", then to "pt"; ":ru"
// leaves an empty code and so gives "en".
std::string Translations::systemLanguage(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv(name);
        if (!v || !*v)
            continue;
        std::string value(v);
        value = value.substr(0, value.find(':')); // LANGUAGE is a list; its first entry leads
        if (value == "C" || value == "POSIX" || value.rfind("C.", 0) == 0)
            return kEnglish;
        std::string code = value.substr(0, value.find_first_of("_.@"));
        std::transform(code.begin(), code.end(), code.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return code.empty() ? kEnglish : code;
    }
    return kEnglish;
}

// A newly added one has no locale roots, so it offers just English until setLocaleRoots is called.
Translations& translationsOf(World& world) {
    if (Translations* t = world.system<Translations>())
        return *t;
    return *world.addSystem<Translations>();
}

} // namespace engine
