#pragma once
// Start-up phases for the start-up benchmark (scripts/startup_bench.sh): with the environment's
// TRUFFLO_FIRST_FRAME_STAMP set, each call prints "<phase> at <ns> ns" (the wall clock, which
// the script compares with the moment it started the program); nothing otherwise.

namespace engine {

void startupStamp(const char* phase);

} // namespace engine
