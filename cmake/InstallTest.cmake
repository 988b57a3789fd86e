# cmake -DBUILD_DIR=<build> -P InstallTest.cmake: installs the build into a temporary prefix
# outside the build tree, renames the prefix, and wins level 1 headless from the moved copy,
# which must find its data in its own share/trufflo.

string(RANDOM LENGTH 8 tag)
set(base "/tmp/trufflo-install-test-${tag}")
set(first "${base}/first")
set(moved "${base}/moved")
file(REMOVE_RECURSE "${base}")

execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${first}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${first} failed: ${rc}")
endif()
file(RENAME "${first}" "${moved}")
foreach(f bin/trufflo share/trufflo/build.json
          share/trufflo/locale/ru/LC_MESSAGES/trufflo.mo
          share/icons/hicolor/48x48/apps/trufflo.png
          share/icons/hicolor/scalable/apps/trufflo.svg
          share/applications/org.trufflo.Trufflo.desktop
          share/metainfo/org.trufflo.Trufflo.metainfo.xml)
  if(NOT EXISTS "${moved}/${f}")
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()
file(GLOB_RECURSE sounds "${moved}/share/trufflo/resources/Sounds/*.wav")
list(LENGTH sounds sound_count)
if(sound_count EQUAL 0)
  message(FATAL_ERROR "the install has no generated sounds")
endif()

set(ENV{TRUFFLO_DATA} "")
unset(ENV{TRUFFLO_DATA})
execute_process(
  COMMAND "${moved}/bin/trufflo" --headless --level 1 --data-dir "${base}/save"
          --replay "${moved}/share/trufflo/replays/Level_1.json" --expect win
  WORKING_DIRECTORY "${base}"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE "${base}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the moved game did not win level 1 (exit ${rc}):\n${out}\n${err}")
endif()
string(FIND "${out}${err}" "game data: ${moved}/share/trufflo (installed)" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the moved game did not take its data from ${moved}/share/trufflo:\n${out}\n${err}")
endif()
message(STATUS "moved install won level 1 with ${sound_count} sounds")
