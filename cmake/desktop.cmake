# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the build (cmake).
#
# The program as a desktop application: its identity, what `cmake --install`
# puts under the prefix, and the Debian package CPack builds from that.
include(GNUInstallDirs)

# The reverse-DNS id names the desktop entry, the icon and the AppStream
# metadata; the program hands it to the window system as its desktop file name.
set(ZOL_APP_ID "bg.zol.zol")
set(ZOL_HOMEPAGE "https://zol.example.org/" CACHE STRING "Home page named in the metadata")
set(ZOL_RELEASE_DATE "2026-12-12")
set(ZOL_ICON_SIZES 16 32 48 64 128 256)

target_compile_definitions(zol_app PRIVATE ZOL_APP_ID="${ZOL_APP_ID}" ZOL_VERSION="${PROJECT_VERSION}")

# Qt's own texts (context menus, standard buttons) in Bulgarian, built into the
# binding as a resource so that the program reads no file at run time. Stored
# uncompressed, the translator uses it in place instead of unpacking a copy.
find_file(ZOL_QTBASE_BG_QM qtbase_bg.qm
  HINTS /usr/share/qt6/translations "${QT6_INSTALL_PREFIX}/translations"
  NO_DEFAULT_PATH REQUIRED)
get_filename_component(zol_translations_dir "${ZOL_QTBASE_BG_QM}" DIRECTORY)
qt_add_resources(zol_qt zol_qt_translations
  PREFIX /translations BASE "${zol_translations_dir}" FILES "${ZOL_QTBASE_BG_QM}"
  OPTIONS --no-compress)

# The icon at every desktop size, drawn at that size by the program's own code.
add_executable(zol_render_icon tools/render_icon.cpp)
target_link_libraries(zol_render_icon PRIVATE zol_run Qt6::Gui)
set(zol_icons)
foreach(size ${ZOL_ICON_SIZES})
  set(icon "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${ZOL_APP_ID}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}"
    COMMAND zol_render_icon ${size} "${icon}"
    DEPENDS zol_render_icon VERBATIM)
  list(APPEND zol_icons "${icon}")
  install(FILES "${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# Desktop entry, metadata and manual page, with the id and version filled in.
configure_file(data/zol.desktop.in "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_APP_ID}.desktop" @ONLY)
configure_file(data/zol.metainfo.xml.in "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_APP_ID}.metainfo.xml" @ONLY)
configure_file(data/zol.1.in "${CMAKE_CURRENT_BINARY_DIR}/zol.1" @ONLY)
set(zol_man_page "${CMAKE_CURRENT_BINARY_DIR}/zol.1.gz")
add_custom_command(OUTPUT "${zol_man_page}"
  COMMAND gzip -9nc "${CMAKE_CURRENT_BINARY_DIR}/zol.1" > "${zol_man_page}"
  DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/zol.1")
add_custom_target(zol_desktop_files ALL DEPENDS ${zol_icons} "${zol_man_page}")

install(TARGETS zol RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_APP_ID}.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_APP_ID}.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${zol_man_page}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES LICENSE DESTINATION "${CMAKE_INSTALL_DOCDIR}" RENAME copyright)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zol)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "ZOL developers <zol@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "relational (matching) test in Bulgarian")
set(CPACK_PACKAGE_DESCRIPTION
  "A small desktop program for one matching exercise: the learner pairs\n\
expressions of a left list with expressions of a right list, has the pairs\n\
scored as a percentage and asks which expression belongs with which. The\n\
built-in test pairs the Bulgarian army ranks with the equivalent navy ranks.\n\
Every text of the program is Bulgarian.")
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZOL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The designed layout is measured in these fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
include(CPack)
