# Writes {"CommitId": "<commit>", "LoadTime": "<dd-MM-yyyy HH:mm, UTC>"} to OUTPUT, leaving the
# file alone when its text would not change.
set(commit "")
if(GIT)
  execute_process(COMMAND ${GIT} rev-parse HEAD WORKING_DIRECTORY ${SOURCE_DIR}
                  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE failed)
  if(failed)
    set(commit "")
  endif()
endif()
string(TIMESTAMP built "%d-%m-%Y %H:%M" UTC)
set(text "{\"CommitId\": \"${commit}\", \"LoadTime\": \"${built}\"}\n")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
