# Runs the include check on the upward fixture and compares its report with the expected lines.
execute_process(COMMAND ${EXE} ${ROOT} ${LAYERS} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
set(expected "core/Low.h:6: includes \"level/High.h\": level is above core in the layer order
core/Low.h:7: includes \"app/Main.h\": nothing below app may include it
5 files checked, 2 includes against the layer order
")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "exit code ${rc}, expected 1\n${out}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "report:\n${out}\nexpected:\n${expected}")
endif()
