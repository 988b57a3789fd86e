# Makes level 30 from scratch with the editor's command file (tests/data/editor/make_level_30.txt)
# in a window of SDL's offscreen driver, and checks that the saved level and its replay are the
# committed fixtures, byte for byte.
#   cmake -DEXE=trufflo -DSCRIPT=... -DFIXTURES=tests/data/editor -DWORK=dir -P make_level.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${EXE} --edit 30 --edit-file ${WORK}/Level_30.json --edit-script ${SCRIPT}
          --data-dir ${WORK}/save --width 1400 --height 800
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}")
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the editor's script failed (${code}): ${err}")
endif()
foreach(f Level_30.json Level_30.replay.json)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${f} ${FIXTURES}/${f}
                  RESULT_VARIABLE differs)
  if(differs)
    file(READ ${WORK}/${f} made)
    message(FATAL_ERROR "${f} made by the editor differs from the fixture:\n${made}")
  endif()
endforeach()
