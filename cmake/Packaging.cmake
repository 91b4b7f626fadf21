# Installing Tovrek on a Linux desktop, and the DEB package built from the same install.
#
#   cmake --install build --prefix /usr/local    (or: cd build && cpack)
#
# Everything that names the program on the desktop takes TOVREK_DESKTOP_ID: the desktop entry, the
# AppStream metainfo and the icons in the hicolor theme.

include(GNUInstallDirs)

set(TOVREK_PACKAGE_NAME tovrek)
set(data ${PROJECT_SOURCE_DIR}/data)
set(id ${TOVREK_DESKTOP_ID})

configure_file(${data}/tovrek.desktop.in ${PROJECT_BINARY_DIR}/data/${id}.desktop @ONLY)
configure_file(${data}/tovrek.metainfo.xml.in ${PROJECT_BINARY_DIR}/data/${id}.metainfo.xml @ONLY)

# The binary links no library of ours, so it needs no run path.
set_target_properties(tovrek PROPERTIES INSTALL_RPATH "")
install(TARGETS tovrek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/data/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/data/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 128 256)
  install(FILES ${data}/icons/tovrek-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${id}.png)
endforeach()
install(FILES ${data}/icons/tovrek.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${id}.svg)
install(FILES ${data}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${TOVREK_PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TOVREK_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Velnor and Dorimel")
set(CPACK_PACKAGE_CONTACT "Velnor and Dorimel <${TOVREK_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "watch a knight tour the chessboard by Warnsdorff's rule")
# CPack puts the summary in front of this as the package's first line.
set(CPACK_PACKAGE_DESCRIPTION "Tovrek animates a knight's tour on an 8x8 chessboard. The knight starts on a
chosen square and moves to the free square with the fewest free onward moves,
until it has visited all 64 squares or is stuck.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES ON)
# The libraries the binary links come from dpkg-shlibdeps. Qt loads its window-system plugins at
# run time, so the linker never sees them: without qt6-qpa-plugins (only recommended by Qt's own
# libraries) the program cannot open a window. The layout is measured in Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
include(CPack)
