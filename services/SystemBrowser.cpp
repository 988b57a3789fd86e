/*
 * Checks web addresses, starts the desktop's browser as a separate process and fills the
 * clipboard. Failures are logged and not reported to the caller.
 */
#include "services/SystemBrowser.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

#include "engine/Log.h"

extern char** environ;

bool SystemBrowser::isWebAddress(const std::string& url) {
    // rfind with position 0 can match only at the start, so this is a prefix test; it is
    // case-sensitive.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
        return false;
    // Read as unsigned, since bytes above 0x7f could otherwise be negative and be taken for
    // control characters.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f)
            return false;
    return true;
}

void SystemBrowser::open(const std::string& url) {
    if (!isWebAddress(url)) {
        engine::log::warn("SystemBrowser: not a web address, not opened");
        return;
    }
    // The argument list needs writable char pointers, hence the local copies; the null entry ends
    // it.
    std::string program = "xdg-open";
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    // posix_spawnp returns the error number itself, so strerror takes rc and not errno.
    if (rc != 0) {
        engine::log::warn(std::string("SystemBrowser: xdg-open cannot start: ") +
                          std::strerror(rc));
        return;
    }
    engine::log::info("SystemBrowser: opening " + url);
    // xdg-open hands the address over and ends quickly; reap it without blocking the frame.
    waitpid(pid, nullptr, WNOHANG);
}

void SystemBrowser::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        engine::log::info(std::string("SystemBrowser: no clipboard: ") + SDL_GetError());
    else
        engine::log::info("SystemBrowser: share text copied to the clipboard");
}
