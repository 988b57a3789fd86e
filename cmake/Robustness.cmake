# Sanitizer and fuzzing builds. Included once from the top-level CMakeLists before any target.
#
#   TRUFFLO_SANITIZE=ON  every target built with AddressSanitizer and UndefinedBehaviorSanitizer
#                        (scripts/sanitize.sh builds and runs the whole suite so)
#   TRUFFLO_FUZZ=ON      also the libFuzzer targets of tests/fuzz (clang only); the libraries get
#                        the coverage instrumentation libFuzzer steers by

option(TRUFFLO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TRUFFLO_FUZZ "Build the libFuzzer targets of tests/fuzz (clang)" OFF)

if(TRUFFLO_SANITIZE OR TRUFFLO_FUZZ)
  # Every undefined behaviour stops the program, so a test or a fuzz run fails on it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(TRUFFLO_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "TRUFFLO_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # tests/CMakeLists.txt adds the targets (tests/fuzz), once the libraries exist.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
