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

find_path(FONT_DIR Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
foreach(weight Regular Bold)
  copy_asset(${FONT_DIR}/Comfortaa-${weight}.ttf fonts/Comfortaa-${weight}.ttf)
endforeach()
# Slim systems keep a package's copyright file, which holds the whole licence, and drop its other documents.
find_file(FONT_LICENCE copyright PATHS /usr/share/doc/fonts-comfortaa NO_DEFAULT_PATH REQUIRED)
copy_asset(${FONT_LICENCE} fonts/Comfortaa-LICENCE.txt)

add_custom_target(assets ALL DEPENDS ${copies})

add_custom_target(
  build-info
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DOUTPUT=${ASSET_DIR}/build-info.txt -DNAME=${PROJECT_NAME}
          -DVERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/BuildInfo.cmake
  COMMENT "Stamping the build")
add_dependencies(assets build-info)
