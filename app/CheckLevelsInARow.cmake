# Runs the executable over a fresh data folder for three runs in one process: level 1, then
# each next run reached by taps on the result pages (the double reward page of a first
# completion, the level result page's hand-over), each played to its hand-over.
#   cmake -DAPP=<game_app> -DDATA=<folder> [-DSTEP=<dt>] -P CheckLevelsInARow.cmake
file(REMOVE_RECURSE ${DATA})
set(step_args "")
if(DEFINED STEP)
  set(step_args --dt ${STEP})
endif()
execute_process(COMMAND ${APP} --data-dir ${DATA} --levels 3 ${step_args}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "3 of 3 runs played in one process\n")
  message(FATAL_ERROR "expected three runs in one process, got ${code}:\n${out}\n${err}")
endif()
string(REGEX MATCHALL "game: level [0-9]+ handed over to the result flow at 100%" completed "${out}")
list(LENGTH completed completions)
if(NOT completions EQUAL 3)
  message(FATAL_ERROR "expected three completed levels, got ${completions}:\n${out}")
endif()
foreach(run 2 3)
  math(EXPR level "${run}")
  if(NOT out MATCHES "game: run ${run}, level ${level}, reached from the result pages by: ResultDoubleRewardUI\\(Clone\\)/btn_double_prize, [^\n]*")
    message(FATAL_ERROR "expected run ${run} to be level ${level}, reached by the double reward page's taps, got:\n${out}")
  endif()
endforeach()
if(NOT out MATCHES "result pages opened: ResultDoubleRewardViewModule\n")
  message(FATAL_ERROR "expected the double reward page after each first completion, got:\n${out}")
endif()
