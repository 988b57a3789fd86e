#pragma once
// The advertising bookkeepers' on-screen debug console: shown only with the debug flag, emptied
// when it would pass 21 lines.

#include <string>

namespace engine {
class UIText;
}

class AdConsole {
public:
    // Appends "\n " + text to the console (when there is one) and counts the line in `count`.
    static void Write(engine::UIText* consol, int& count, const std::string& text);
};
