#pragma once
// Opens a web address with the desktop's browser and copies text to the clipboard. The browser
// is started as the fixed program "xdg-open" with the address as its one argument, never
// through a shell.

#include <string>

class SystemBrowser {
public:
    // http:// or https:// followed by characters allowed in an address (no spaces or controls).
    static bool isWebAddress(const std::string& url);
    static void open(const std::string& url);
    static void copyToClipboard(const std::string& text);
};
