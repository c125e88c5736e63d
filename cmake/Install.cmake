# `cmake --install`: the game, and for the window build a desktop's launcher: the .desktop
# file, the icon in the sizes a desktop looks for (drawn by tools/render_icon from the art
# code at build time, so no picture is committed) and the AppStream metadata.
include(GNUInstallDirs)
install(TARGETS tripeaks RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(NOT TRIPEAKS_WINDOW)
  return()
endif()

install(FILES ${PROJECT_SOURCE_DIR}/packaging/tripeaks.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/tripeaks.metainfo.xml.in
  ${PROJECT_BINARY_DIR}/packaging/tripeaks.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/tripeaks.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(TRIPEAKS_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icons ${PROJECT_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${icons}/drawn
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${icons}
  COMMAND render_icon ${icons} ${TRIPEAKS_ICON_SIZES}
  COMMAND ${CMAKE_COMMAND} -E touch ${icons}/drawn
  DEPENDS render_icon
  COMMENT "Drawing the launcher icon")
add_custom_target(app_icons ALL DEPENDS ${icons}/drawn)
install(DIRECTORY ${icons}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor
  PATTERN drawn EXCLUDE)
