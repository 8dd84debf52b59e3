# Runs the executable over a fresh data folder for COUNT runs (three by default) in one process:
# level 1, then each next run reached by taps on the result pages, each played to its hand-over.
# Each run passes the level's fragment walls, whose popup over the result page is confirmed first.
# With UNLOCK, levels 2 and 3 are unlocked first and each next level is entered by the double
# reward page's way on and the level result page; without, the way on ends on the home page and
# the next level is unlocked on its popup.
#   cmake -DAPP=<game_app> -DDATA=<folder> [-DUNLOCK=<game_unlock_levels>] [-DSTEP=<dt>] [-DCOUNT=<runs>]
#         -P CheckLevelsInARow.cmake
if(NOT DEFINED COUNT)
  set(COUNT 3)
endif()
file(REMOVE_RECURSE ${DATA})
if(DEFINED UNLOCK)
  execute_process(COMMAND ${UNLOCK} ${DATA} 2 3 RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "could not unlock levels 2 and 3 in ${DATA}")
  endif()
endif()
set(step_args "")
if(DEFINED STEP)
  set(step_args --dt ${STEP})
endif()
execute_process(COMMAND ${APP} --data-dir ${DATA} --levels ${COUNT} ${step_args}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "${COUNT} of ${COUNT} runs played in one process\n")
  message(FATAL_ERROR "expected ${COUNT} runs in one process, got ${code}:\n${out}\n${err}")
endif()
foreach(level RANGE 1 ${COUNT})
  if(NOT out MATCHES "game: level ${level} handed over to the result flow at 100%")
    message(FATAL_ERROR "expected level ${level} completed, got:\n${out}")
  endif()
endforeach()
if(DEFINED UNLOCK)
  set(way "ResultDoubleRewardViewModule, ResultLevelViewModule\n")
else()
  set(way "ResultDoubleRewardViewModule, UnlockViewModule\n")
endif()
foreach(run RANGE 2 ${COUNT})
  if(NOT out MATCHES "game: run ${run}, level ${run}, reached from the result pages by: ReceiveUnlockLevelFragUI/btn_confirm, LevelInformationFlowUI/Panel/close, ResultDoubleRewardUI/btn_double_prize[^\n]*\ngame: the pages on the way: ${way}")
    message(FATAL_ERROR "expected run ${run} to be level ${run}, reached by way of ${way}got:\n${out}")
  endif()
endforeach()
