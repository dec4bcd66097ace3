# The target `assets` fills the folder that the game reads: a copy of assets/, and what the programs in art/ make.
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)

set(copies)
macro(copy_asset from to)
  add_custom_command(
    OUTPUT ${ASSET_DIR}/${to}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${ASSET_DIR}/${to}
    DEPENDS ${from}
    COMMENT "Copying ${to}")
  list(APPEND copies ${ASSET_DIR}/${to})
endmacro()

file(GLOB_RECURSE written CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/assets ${PROJECT_SOURCE_DIR}/assets/*)
foreach(name ${written})
  copy_asset(${PROJECT_SOURCE_DIR}/assets/${name} ${name})
endforeach()

add_custom_target(assets ALL DEPENDS ${copies})
