#pragma once
// The language the player reads: the catalogue of the chosen language from the data's
// locale folders (<root>/<lang>/LC_MESSAGES/trufflo.mo), and the system locale's choice.
// English is the messages themselves; a language without a catalogue falls back to it.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/text/MessageCatalogue.h"

namespace engine {

class World;

class Translations : public System {
public:
    inline static const std::string kDomain = "trufflo";
    inline static const std::string kEnglish = "en";

    void setLocaleRoots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }
    // Switches to a language ("en", "ru"); false, staying in English, when it has no catalogue.
    bool setLanguage(const std::string& language);
    const std::string& language() const { return language_; }
    // The languages that can be chosen: English and every one with a catalogue, sorted.
    std::vector<std::string> available() const;

    const std::string& translate(const std::string& msgid) const {
        return catalogue_.translate(msgid);
    }
    const MessageCatalogue& catalogue() const { return catalogue_; }

    // The language of the system locale: LANGUAGE, LC_ALL, LC_MESSAGES, LANG in that order,
    // "ru_RU.UTF-8" giving "ru"; "en" when none is set or it is "C"/"POSIX".
    static std::string systemLanguage(const std::function<const char*(const char*)>& getenv);

private:
    std::filesystem::path fileFor(const std::string& language) const;

    std::vector<std::filesystem::path> roots_;
    std::string language_ = kEnglish;
    MessageCatalogue catalogue_;
};

// The world's translations, added on first use.
Translations& translationsOf(World& world);

} // namespace engine
