set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Saved towns name grid vertices, so arithmetic must give the same bits everywhere: no fused multiply-add.
add_compile_options(-ffp-contract=off)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports overlapping copies inside std::string where there are none.
  add_compile_options(-Wno-restrict)
  add_link_options(-fuse-ld=gold)
else()
  # clang 14 cannot put that one of its undefined-behaviour checks into a coroutine.
  add_compile_options(-fno-sanitize=function)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Paths are taken relative to the checkout, so that several checkouts share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
