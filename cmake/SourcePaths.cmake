# For the folders of tests, benchmarks and tools: TRUFFLO_DATA_DIR and TRUFFLO_GENERATED_DIR as
# run-time look-ups of the build tree's marker (tests/support/SourcePaths.h, forced into every
# file), so no absolute data path is part of any compile command.
add_compile_options(-include ${CMAKE_SOURCE_DIR}/tests/support/SourcePaths.h)
add_compile_definitions("TRUFFLO_DATA_DIR=source_paths::data()"
                        "TRUFFLO_GENERATED_DIR=source_paths::generated()")
