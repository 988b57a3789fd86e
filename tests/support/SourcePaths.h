#pragma once
// The source tree's data and the build's generated assets for tests, benchmarks and tools (and
// the tests' own data and the game program), read at run time from the build tree's marker
// next to their programs, so no absolute path is compiled in. Their CMake folders force this
// header into every file and define TRUFFLO_DATA_DIR, TRUFFLO_GENERATED_DIR, TRUFFLO_TEST_DATA
// and TRUFFLO_EXE as these calls.

// Programs of these folders that are not built on the engine (the layer check's fixtures)
// get nothing from it.
#if __has_include("engine/platform/DataLocation.h")

#include <string>

#include "engine/platform/DataLocation.h"

namespace source_paths {

inline const engine::DataLocation& tree() {
    static const engine::DataLocation found =
        engine::buildTreeData(engine::runningExecutable()).value_or(engine::DataLocation{});
    return found;
}
inline std::string data() {
    return tree().root.string();
}
inline std::string generated() {
    return tree().generated.string();
}
// The tests' own data, tests/data in the source tree.
inline std::string testData() {
    return (tree().root.parent_path() / "tests" / "data").string();
}
// The game program, in the build folder beside its generated assets.
inline std::string program() {
    return (tree().generated.parent_path() / "trufflo").string();
}

} // namespace source_paths

#endif
