# Stamps OUTPUT with the identity of this build. It is an asset, so that a new commit compiles and links nothing.
function(ask_git out)
  set(${out} "" PARENT_SCOPE)
  if(EXISTS ${SOURCE_DIR}/.git)
    execute_process(COMMAND git -C ${SOURCE_DIR} ${ARGN} OUTPUT_VARIABLE answer RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed)
      set(${out} "${answer}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

ask_git(revision rev-parse HEAD)
ask_git(branch branch --show-current)
ask_git(committed log -1 --format=%ct)
ask_git(commits rev-list --count HEAD)
string(TIMESTAMP built "%s" UTC)

file(WRITE ${OUTPUT} "name=${NAME}
version=${VERSION}
revision=${revision}
branch=${branch}
committed=${committed}
commits=${commits}
built=${built}
")
