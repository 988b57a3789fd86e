#pragma once
// The advertising bookkeepers' on-screen debug console: shown only with the debug flag, emptied
// when it would pass 21 lines.

#include <string>

namespace engine {
class Behaviour;
class UIText;
} // namespace engine

class AdConsole {
public:
    // Appends "\n " + text to the console (when there is one) and counts the line in `count`.
    static void write(engine::UIText* consol, int& count, const std::string& text);
    // A bookkeeper's start: the console shown only with the debug flag, the first line, and the
    // bookkeeper's object kept across scene changes.
    static void Start(engine::Behaviour& bookkeeper, engine::UIText* consol, int& count,
                      const std::string& firstLine);
};
