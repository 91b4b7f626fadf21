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
configure_file(${data}/tovrek.6.in ${PROJECT_BINARY_DIR}/data/tovrek.6 @ONLY)

# The manual page and the changelog go out compressed, as Debian keeps them; -n leaves the name and
# time out of the archive, so the same sources give the same files.
set(compressed)
foreach(file ${PROJECT_BINARY_DIR}/data/tovrek.6 ${data}/changelog)
  get_filename_component(name ${file} NAME)
  set(gz ${PROJECT_BINARY_DIR}/data/${name}.gz)
  add_custom_command(OUTPUT ${gz} COMMAND gzip -9n -c ${file} > ${gz} DEPENDS ${file} VERBATIM)
  list(APPEND compressed ${gz})
endforeach()
add_custom_target(tovrek_compressed_docs ALL DEPENDS ${compressed})

# The binary links no library of ours, so it needs no run path.
set_target_properties(tovrek PROPERTIES INSTALL_RPATH "")
# A game, so it goes where Debian keeps games: /usr/games, or /usr/local/games, both on the PATH.
set(TOVREK_INSTALL_GAMESDIR games CACHE PATH "Where the program is installed, under the prefix")
install(TARGETS tovrek RUNTIME DESTINATION ${TOVREK_INSTALL_GAMESDIR})
install(FILES ${PROJECT_BINARY_DIR}/data/tovrek.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/data/${id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_BINARY_DIR}/data/${id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 32 48 128 256)
  install(FILES ${data}/icons/tovrek-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${id}.png)
endforeach()
install(FILES ${data}/icons/tovrek.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${id}.svg)
install(FILES ${data}/copyright ${PROJECT_BINARY_DIR}/data/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${TOVREK_PACKAGE_NAME})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${TOVREK_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Velnor and Dorimel")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TOVREK_HOMEPAGE})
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
# Qt's own texts (its standard buttons, its key names) in the user's language, beside the program's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
