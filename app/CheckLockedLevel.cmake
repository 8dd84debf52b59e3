# A level the player has not unlocked is not played: over a fresh data folder the launch of
# LEVEL is refused with exit code 1, and once the level is unlocked it starts.
# With PAGE, the page that opens instead must be among the pages opened.
#   cmake -DAPP=<game_app> -DUNLOCK=<game_unlock_levels> -DDATA=<folder> -DLEVEL=<n> [-DPAGE=<view>] -P CheckLockedLevel.cmake
file(REMOVE_RECURSE ${DATA})
execute_process(COMMAND ${APP} --data-dir ${DATA} --level ${LEVEL} --frames 600
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 1 OR NOT err MATCHES "level ${LEVEL} is locked: the launch was refused")
  message(FATAL_ERROR "expected the locked level's launch to be refused, got ${code}:\n${out}${err}")
endif()
# Why, in the words of the page that opened instead, and how to get there.
if(NOT out MATCHES "game: what the game says: \"[^\n]+\"\ngame: to play it, [^\n]+")
  message(FATAL_ERROR "expected the game's words and the way to the level:\n${out}")
endif()
if(DEFINED PAGE AND NOT out MATCHES "pages opened instead: [^\n]*${PAGE}")
  message(FATAL_ERROR "expected ${PAGE} to open for the locked level:\n${out}")
endif()
execute_process(COMMAND ${UNLOCK} ${DATA} ${LEVEL} RESULT_VARIABLE code)
execute_process(COMMAND ${APP} --data-dir ${DATA} --level ${LEVEL} --frames 600
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(err MATCHES "is locked")
  message(FATAL_ERROR "the unlocked level was still refused:\n${out}${err}")
endif()
