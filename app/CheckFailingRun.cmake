# Runs the executable over a fresh data folder with the failing pilot and expects it to die,
# be revived from two checkpoints by taps on the revive page, decline the offer after those and
# end at the normal result page.
#   cmake -DAPP=<game_app> -DDATA=<folder> -P CheckFailingRun.cmake
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} --data-dir ${DATA} --skill fail RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0
   OR NOT out MATCHES "handed over to the result flow at [0-9]+%: .*deaths 3, revives 2 \\(checkpoint 2, in place 0\\)"
   OR NOT out MATCHES "result pages opened: ArchivePointResurrectionViewModule, ArchivePointResurrectionViewModule, (ArchivePointResurrectionViewModule, )*ResultNormalViewModule\n"
   OR NOT out MATCHES "revives taken on the pages by: ArchivePointResurrectionUI/play, ArchivePointResurrectionUI/play\n")
  message(FATAL_ERROR "expected three deaths, two checkpoint revives tapped on the page and the normal result, got ${code}:\n${out}")
endif()
# The HUD's progress text, read from the HUD itself, shows the percent the run ended at.
string(REGEX MATCH "result flow at ([0-9]+)%" reached "${out}")
if(NOT out MATCHES "the HUD shows ${CMAKE_MATCH_1}%\n")
  message(FATAL_ERROR "expected the HUD to show the run's ${CMAKE_MATCH_1}%, got:\n${out}")
endif()
