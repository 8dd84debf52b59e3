# Runs the executable with APP_ARGS and expects a usage error: exit code 2 and the usage line.
#   cmake -DAPP=<game_app> -DAPP_ARGS=<list> -P CheckUsageError.cmake
execute_process(COMMAND ${APP} ${APP_ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "\nusage: game_app ")
  message(FATAL_ERROR "expected exit code 2 and the usage line, got ${code}:\n${out}${err}")
endif()
