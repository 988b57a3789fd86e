/*
 * Prints a named wall-clock time when the environment asks for it; the variable is read once, at
 * the first call.
 */
#include "engine/platform/StartupStamps.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace engine {

void startupStamp(const char* phase) {
    static const bool on = std::getenv("TRUFFLO_FIRST_FRAME_STAMP") != nullptr;
    if (!on)
        return;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%s at %lld ns\n", phase,
                static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
    // Flushed so a reader on a pipe gets it at once.
    std::fflush(stdout);
}

} // namespace engine
