# Runs one art program, unless it and its inputs are byte for byte what they were at its last run.
set(fingerprint "")
foreach(file ${PROGRAM} ${INPUTS})
  file(MD5 ${file} hash)
  string(APPEND fingerprint ${hash})
endforeach()

set(last "")
if(EXISTS ${STAMP})
  file(READ ${STAMP} last)
endif()

if(NOT fingerprint STREQUAL last)
  file(REMOVE ${STAMP})
  file(MAKE_DIRECTORY ${ASSET_DIR})
  execute_process(COMMAND ${PROGRAM} ${ASSET_DIR} ${WRITTEN_DIR} COMMAND_ERROR_IS_FATAL ANY)
endif()
file(WRITE ${STAMP} ${fingerprint})
