# Installs the build into a DESTDIR tree and checks that it holds what a desktop expects:
# the program, a launcher whose Exec and Icon name installed files, the icon at every size
# (PNG files of that size), the AppStream metadata, and, when desktop-file-validate is
# there, a launcher that it accepts.
# Run as: cmake -DBUILD=<build dir> -DDEST=<empty dir> -DSIZES="16;32" [-DVALIDATE=<path>]
#         -P CheckInstall.cmake

file(REMOVE_RECURSE ${DEST})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${DEST} ${CMAKE_COMMAND} --install ${BUILD} --prefix /usr
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${installed})")
endif()
set(root ${DEST}/usr)

function(expect_file path)
  if(NOT EXISTS ${root}/${path})
    message(SEND_ERROR "the install has no ${path}")
  endif()
endfunction()

expect_file(bin/tripeaks)
expect_file(share/metainfo/tripeaks.metainfo.xml)
set(launcher ${root}/share/applications/tripeaks.desktop)
expect_file(share/applications/tripeaks.desktop)

file(STRINGS ${launcher} exec REGEX "^Exec=")
file(STRINGS ${launcher} icon REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
string(REGEX REPLACE "^Icon=" "" icon "${icon}")
expect_file(bin/${exec})

foreach(size IN LISTS SIZES)
  set(png share/icons/hicolor/${size}x${size}/apps/${icon}.png)
  expect_file(${png})
  if(EXISTS ${root}/${png})
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    file(READ ${root}/${png} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width)
    string(SUBSTRING "${header}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT width EQUAL size OR NOT height EQUAL size)
      message(SEND_ERROR "${png} is ${width}x${height}, not ${size}x${size}")
    endif()
  endif()
endforeach()

file(READ ${root}/share/metainfo/tripeaks.metainfo.xml metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">tripeaks.desktop</launchable>")
  message(SEND_ERROR "the AppStream metadata does not launch tripeaks.desktop")
endif()
if(metainfo MATCHES "@PROJECT_VERSION@")
  message(SEND_ERROR "the AppStream metadata still has its version placeholder")
endif()

if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${launcher} RESULT_VARIABLE valid
    OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT valid EQUAL 0 OR NOT said STREQUAL "")
    message(SEND_ERROR "desktop-file-validate refuses the launcher:\n${said}")
  endif()
else()
  message(STATUS "desktop-file-validate is not installed; the launcher's syntax is not checked")
endif()
