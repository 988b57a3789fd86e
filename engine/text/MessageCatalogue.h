#pragma once
// One language's translations, read from a GNU gettext .mo file (msgfmt's output). A message
// without a translation reads as itself, so a catalogue with a missing string shows English.

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class MessageCatalogue {
public:
    // Reads a .mo file; false (with a reason in `error`) when it is missing or malformed.
    bool load(const std::filesystem::path& file, std::string* error = nullptr);
    // Reads .mo bytes already in memory.
    bool parse(std::string_view bytes, std::string* error = nullptr);

    // The translation of msgid, or msgid itself when the catalogue has none.
    const std::string& translate(const std::string& msgid) const;
    bool has(const std::string& msgid) const { return messages_.count(msgid) > 0; }
    size_t size() const { return messages_.size(); }
    void clear() { messages_.clear(); }

private:
    std::unordered_map<std::string, std::string> messages_;
};

} // namespace engine
