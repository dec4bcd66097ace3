# The installed game finds its assets at ../share/quaysmith from its own folder, so a prefix can be moved.
install(TARGETS quaysmith DESTINATION bin)
install(DIRECTORY ${ASSET_DIR}/ DESTINATION share/quaysmith PATTERN desktop EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/quaysmith.desktop DESTINATION share/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/desktop/quaysmith.svg DESTINATION share/icons/hicolor/scalable/apps)
