# Runs the optimised build's content check in play (CHECK): every world played once and every page
# opened through the shipped start-up. Without the optimised build it is skipped, as the
# steady-frame check is: the sanitised build would take too long over every world.
if(NOT EXISTS "${CHECK}")
  message(STATUS "the optimised build is not built (${CHECK}): nothing checked")
  return()
endif()
execute_process(COMMAND ${CHECK} play RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the content lacks what the game plays and shows (exit code ${rc}):\n${out}")
endif()
message(STATUS "${out}")
