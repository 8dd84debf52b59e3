# Runs the steady-frame check of the optimised build (CHECK): every world played twice, no steady
# frame may allocate. Without the optimised build it is skipped: the Debug build's sanitisers and
# debug log count for nothing a player runs. Given START, the calendar starts there and the output
# must also show EXPECT (that the day's reset came in steady play).
if(NOT EXISTS "${CHECK}")
  message(STATUS "the optimised build is not built (${CHECK}): nothing checked")
  return()
endif()
set(args)
if(DEFINED START)
  set(args --start "${START}")
endif()
# Given ALONE, each world is played by a start-up of its own, so that what a world meets first in
# a session is met in its steady frames too.
if(DEFINED ALONE)
  foreach(world RANGE 1 53)
    execute_process(COMMAND ${CHECK} ${args} ${world} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "steady frames allocate in world ${world} played alone (exit code ${rc}):\n${out}${err}")
    endif()
  endforeach()
  message(STATUS "every world played alone: no steady frame allocated")
  return()
endif()
execute_process(COMMAND ${CHECK} ${args} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "steady frames allocate (exit code ${rc}):\n${out}${err}")
endif()
if(DEFINED EXPECT AND NOT out MATCHES "${EXPECT}")
  message(FATAL_ERROR "the check did not show \"${EXPECT}\":\n${out}")
endif()
message(STATUS "${out}")
