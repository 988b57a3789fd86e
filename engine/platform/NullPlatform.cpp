/*
 * Serves runs that have no renderer: screenshots are refused with a log line, and time comes from
 * the steady clock.
 */
#include <chrono>

#include "engine/Log.h"
#include "engine/platform/Platform.h"

namespace engine {

bool NullPlatform::saveScreenshot(World&, const std::filesystem::path& file) {
    log::error("screenshot " + file.string() + ": this run has no renderer");
    return false;
}

double NullPlatform::now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

} // namespace engine
