# Runs the steady-frame check of the optimised build (CHECK): every world played twice, no steady
# frame may allocate. Without the optimised build it is skipped: the Debug build's sanitisers and
# debug log count for nothing a player runs.
if(NOT EXISTS "${CHECK}")
  message(STATUS "the optimised build is not built (${CHECK}): nothing checked")
  return()
endif()
execute_process(COMMAND ${CHECK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "steady frames allocate (exit code ${rc}):\n${out}${err}")
endif()
message(STATUS "${out}")
