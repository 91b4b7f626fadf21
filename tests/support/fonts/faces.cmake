# The desktops' faces, each in a font configuration of its own that the tests give as
# FONTCONFIG_FILE (build/tests/fonts/ID.conf): Noto Sans is KDE Plasma's, Cantarell GNOME's. With
# either as sans-serif the menu bar is taller than with DejaVu Sans. script/bootstrap installs them.
# TOVREK_DESKTOP_FACES holds their ids (noto-sans, cantarell); TOVREK_FACE_<id> the face's name.
set(TOVREK_FONT_CONFIGS "${CMAKE_BINARY_DIR}/tests/fonts")
set(TOVREK_DESKTOP_FACES)
foreach(TOVREK_FACE "Noto Sans" "Cantarell")
  string(TOLOWER "${TOVREK_FACE}" id)
  string(REPLACE " " "-" id "${id}")
  set(TOVREK_FONT_CACHE "${TOVREK_FONT_CONFIGS}/cache")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/face.conf.in ${TOVREK_FONT_CONFIGS}/${id}.conf @ONLY)
  list(APPEND TOVREK_DESKTOP_FACES ${id})
  set(TOVREK_FACE_${id} "${TOVREK_FACE}")
endforeach()
