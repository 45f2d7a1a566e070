# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the build (cmake).
#
# The program as a desktop application: its identity, what `cmake --install`
# puts under the prefix, and the Debian package CPack builds from that.
include(GNUInstallDirs)

# Each test is a program and a package of its own, so that any number of
# them install side by side with the built-in test's `zol`: the program
# `zol-NAME`, the package `zol-NAME`, and the reverse-DNS id `bg.zol.zol_NAME`
# that names the desktop entry, the icon and the AppStream metadata (the
# program hands it to the window system as its desktop file name).
# scripts/package and scripts/run FILE set these from the test source
# (`zol-pack describe`).
set(ZOL_PACKAGE_NAME "" CACHE STRING
  "Short name of the compiled test's package and program (with ZOL_TEST_FILE)")
set(ZOL_PACKAGE_VERSION "" CACHE STRING "Version of the compiled test's package (default 1.0)")
set(ZOL_MENU_NAME "" CACHE STRING "Name of the compiled test in the desktop's menu")
set(ZOL_HOMEPAGE "https://zol.example.org/" CACHE STRING "Home page named in the metadata")
set(ZOL_RELEASE_DATE "2026-12-12")
set(ZOL_RELEASE_DATE_RFC2822 "Sat, 12 Dec 2026 00:00:00 +0000")
set(ZOL_MAINTAINER "ZOL developers <zol@example.org>")
# The Debian revision of every package: its packaging, not the program, changes it.
set(ZOL_DEBIAN_REVISION 1)
set(ZOL_ICON_SIZES 16 32 48 64 128 256)

if(ZOL_TEST_FILE AND ZOL_PACKAGE_NAME)
  if(NOT ZOL_PACKAGE_NAME MATCHES "^[a-z0-9]([a-z0-9-]*[a-z0-9])?$")
    message(FATAL_ERROR "ZOL_PACKAGE_NAME „${ZOL_PACKAGE_NAME}“: само малки латински букви, цифри и тирета")
  endif()
  set(ZOL_PROGRAM "zol-${ZOL_PACKAGE_NAME}")
  string(REPLACE "-" "_" zol_id_part "${ZOL_PACKAGE_NAME}")
  set(ZOL_APP_ID "bg.zol.zol_${zol_id_part}")
  set(ZOL_VERSION "${ZOL_PACKAGE_VERSION}")
  if(NOT ZOL_VERSION)
    set(ZOL_VERSION "1.0")
  endif()
  set(zol_menu_name "${ZOL_MENU_NAME}")
  if(NOT zol_menu_name)
    set(zol_menu_name "${ZOL_PROGRAM}")
  endif()
  set(ZOL_KEYWORDS "тест;релация;съпоставяне;обучение;")
else()
  set(ZOL_PROGRAM "zol")
  set(ZOL_APP_ID "bg.zol.zol")
  set(ZOL_VERSION "${PROJECT_VERSION}")
  set(zol_menu_name "Релационен тест ZOL")
  set(ZOL_KEYWORDS "тест;релация;съпоставяне;обучение;звания;")
endif()
set_target_properties(zol PROPERTIES OUTPUT_NAME "${ZOL_PROGRAM}")

# The teacher's editor zol-editor goes with the built-in test: its build
# makes it and its package `zol` installs it beside `zol`, with a desktop
# entry, icon, metadata and manual page of its own (the id bg.zol.editor, the
# desktop file name the editor hands to the window system). A test's own
# build (ZOL_TEST_FILE) neither makes it by default, so that scripts/package
# FILE and scripts/run FILE compile none of it, nor installs it: the test
# packages share no file with `zol`. Named as a target, it still builds there.
if(ZOL_TEST_FILE)
  set(ZOL_INSTALL_EDITOR OFF)
  set_target_properties(zol_editor zol_editor_window zol_editor_model PROPERTIES EXCLUDE_FROM_ALL ON)
else()
  set(ZOL_INSTALL_EDITOR ON)
endif()
set(ZOL_EDITOR_PROGRAM zol-editor)
set(ZOL_EDITOR_ID bg.zol.editor)

# The menu name as each file spells a text: a desktop entry's value, XML, roff.
string(REPLACE "\\" "\\\\" ZOL_MENU_NAME_DESKTOP "${zol_menu_name}")
string(REPLACE "&" "&amp;" ZOL_MENU_NAME_XML "${zol_menu_name}")
string(REPLACE "<" "&lt;" ZOL_MENU_NAME_XML "${ZOL_MENU_NAME_XML}")
string(REPLACE ">" "&gt;" ZOL_MENU_NAME_XML "${ZOL_MENU_NAME_XML}")
string(REPLACE "\\" "\\e" ZOL_MENU_NAME_ROFF "${zol_menu_name}")
string(REPLACE "\"" "\\(dq" ZOL_MENU_NAME_ROFF "${ZOL_MENU_NAME_ROFF}")
string(REPLACE "-" "\\-" ZOL_PROGRAM_ROFF "${ZOL_PROGRAM}")
string(TOUPPER "${ZOL_PROGRAM}" ZOL_PROGRAM_UPPER)
if(ZOL_PROGRAM STREQUAL "zol")
  set(ZOL_NAME_EN "ZOL relational test")
  set(ZOL_NAME_BG "Релационен тест ZOL")
  set(ZOL_TEST_EN "The built-in test pairs the Bulgarian army ranks with the equivalent\n      navy ranks.")
  set(ZOL_TEST_BG "Вграденият тест свързва армейските звания с равностойните военноморски\n      звания.")
  set(ZOL_TEST_ROFF "The built-in test pairs the 17 Bulgarian army ranks with the 17 equivalent\nnavy ranks.")
  # The screenshots show the built-in test.
  set(ZOL_SCREENSHOTS [=[
  <screenshots>
    <screenshot type="default">
      <caption>The main window after start-up</caption>
      <caption xml:lang="bg">Главният прозорец след стартиране</caption>
      <image>@ZOL_HOMEPAGE@screenshots/main-window.png</image>
    </screenshot>
  </screenshots>
]=])
  string(CONFIGURE "${ZOL_SCREENSHOTS}" ZOL_SCREENSHOTS @ONLY)
else()
  set(ZOL_NAME_EN "${ZOL_MENU_NAME_XML}")
  set(ZOL_NAME_BG "${ZOL_MENU_NAME_XML}")
  set(ZOL_TEST_EN "This package carries one test: ${ZOL_MENU_NAME_XML}.")
  set(ZOL_TEST_BG "Този пакет съдържа теста „${ZOL_MENU_NAME_XML}“.")
  set(ZOL_TEST_ROFF "This program carries the test\n.IR \"${ZOL_MENU_NAME_ROFF}\" .")
  set(ZOL_SCREENSHOTS "")
endif()

target_compile_definitions(zol_app PRIVATE
  ZOL_APP_ID="${ZOL_APP_ID}" ZOL_VERSION="${ZOL_VERSION}" ZOL_PROGRAM="${ZOL_PROGRAM}")

# Qt's own texts (context menus, standard buttons) in Bulgarian, built into the
# binding as a resource so that the program reads no file at run time. Stored
# uncompressed, the translator uses it in place instead of unpacking a copy.
find_file(ZOL_QTBASE_BG_QM qtbase_bg.qm
  HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}"
  NO_DEFAULT_PATH REQUIRED)
get_filename_component(zol_translations_dir "${ZOL_QTBASE_BG_QM}" DIRECTORY)
qt_add_resources(zol_qt zol_qt_translations
  PREFIX /translations BASE "${zol_translations_dir}" FILES "${ZOL_QTBASE_BG_QM}"
  OPTIONS --no-compress)

# The icon at every desktop size, drawn at that size by the program's own code;
# the editor's is the same drawing with a pencil across it.
add_executable(zol_render_icon tools/render_icon.cpp)
target_link_libraries(zol_render_icon PRIVATE zol_run Qt6::Gui)
set(zol_icons)
foreach(size ${ZOL_ICON_SIZES})
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}")
  set(icons "${folder}/${ZOL_APP_ID}.png")
  add_custom_command(OUTPUT "${folder}/${ZOL_APP_ID}.png"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
    COMMAND zol_render_icon ${size} "${folder}/${ZOL_APP_ID}.png"
    DEPENDS zol_render_icon VERBATIM)
  if(ZOL_INSTALL_EDITOR)
    list(APPEND icons "${folder}/${ZOL_EDITOR_ID}.png")
    add_custom_command(OUTPUT "${folder}/${ZOL_EDITOR_ID}.png"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${folder}"
      COMMAND zol_render_icon ${size} "${folder}/${ZOL_EDITOR_ID}.png" editor
      DEPENDS zol_render_icon VERBATIM)
  endif()
  list(APPEND zol_icons ${icons})
  install(FILES ${icons} DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()

# Desktop entry, metadata and manual page, with the id and version filled in.
configure_file(data/zol.desktop.in "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_APP_ID}.desktop" @ONLY)
configure_file(data/zol.metainfo.xml.in "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_APP_ID}.metainfo.xml" @ONLY)
configure_file(data/zol.1.in "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_PROGRAM}.1" @ONLY)
set(zol_programs "${ZOL_PROGRAM}")
if(ZOL_INSTALL_EDITOR)
  configure_file(data/editor.desktop.in "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_EDITOR_ID}.desktop" @ONLY)
  configure_file(data/editor.metainfo.xml.in "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_EDITOR_ID}.metainfo.xml" @ONLY)
  configure_file(data/editor.1.in "${CMAKE_CURRENT_BINARY_DIR}/${ZOL_EDITOR_PROGRAM}.1" @ONLY)
  list(APPEND zol_programs "${ZOL_EDITOR_PROGRAM}")
endif()
set(zol_man_pages)
foreach(program ${zol_programs})
  set(page "${CMAKE_CURRENT_BINARY_DIR}/${program}.1")
  add_custom_command(OUTPUT "${page}.gz"
    COMMAND gzip -9nc "${page}" > "${page}.gz"
    DEPENDS "${page}")
  list(APPEND zol_man_pages "${page}.gz")
endforeach()
add_custom_target(zol_desktop_files ALL DEPENDS ${zol_icons} ${zol_man_pages})

set(zol_ids "${ZOL_APP_ID}")
install(TARGETS zol RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
if(ZOL_INSTALL_EDITOR)
  install(TARGETS zol_editor RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  list(APPEND zol_ids "${ZOL_EDITOR_ID}")
endif()
# As Debian strips a packaged program: without the compilers' and linkers'
# comments, also when installed unstripped.
foreach(program ${zol_programs})
  install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\" COMMAND_ERROR_IS_FATAL ANY)")
endforeach()
foreach(id ${zol_ids})
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${id}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/${id}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endforeach()
install(FILES ${zol_man_pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

# What Debian asks of a package's documentation: a machine-readable copyright
# file, which also declares the licence of Qt's Bulgarian translation built
# into the program, and the Debian changelog, compressed.
set(ZOL_DEBIAN_VERSION "${ZOL_VERSION}-${ZOL_DEBIAN_REVISION}")
if(ZOL_PROGRAM STREQUAL "zol")
  set(ZOL_CHANGELOG_ENTRY "First release, with the built-in test of the army and navy ranks.")
  if(ZOL_INSTALL_EDITOR)
    set(ZOL_CHANGELOG_ENTRY "First release, with the built-in test of the army and navy ranks\n    and the teacher's editor zol-editor.")
  endif()
else()
  set(ZOL_CHANGELOG_ENTRY "The test of this package as a program of its own.")
endif()
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" zol_licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
string(REGEX REPLACE "^.*\n(Permission is hereby granted)" "\\1" zol_licence "${zol_licence}")
string(STRIP "${zol_licence}" zol_licence)
string(REPLACE "\n\n" "\n.\n" zol_licence "${zol_licence}")
string(REPLACE "\n" "\n " ZOL_EXPAT_TEXT " ${zol_licence}")
set(zol_doc "${CMAKE_CURRENT_BINARY_DIR}/doc")
configure_file(data/copyright.in "${zol_doc}/copyright" @ONLY)
configure_file(data/changelog.Debian.in "${zol_doc}/changelog.Debian" @ONLY)
add_custom_command(OUTPUT "${zol_doc}/changelog.Debian.gz"
  COMMAND gzip -9nc "${zol_doc}/changelog.Debian" > "${zol_doc}/changelog.Debian.gz"
  DEPENDS "${zol_doc}/changelog.Debian")
add_custom_target(zol_debian_docs ALL DEPENDS "${zol_doc}/changelog.Debian.gz")
install(FILES "${zol_doc}/copyright" "${zol_doc}/changelog.Debian.gz"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${ZOL_PROGRAM}")
# Lintian's findings that are not so, each with its reason.
set(ZOL_EMBEDDED_PCRE "")
foreach(program ${zol_programs})
  string(APPEND ZOL_EMBEDDED_PCRE "${ZOL_PROGRAM}: embedded-library pcre3 [usr/bin/${program}]\n")
endforeach()
if(ZOL_INSTALL_EDITOR)
  string(APPEND ZOL_EMBEDDED_PCRE "${ZOL_PROGRAM}: embedded-library pcre3 [usr/lib/zol/zol-runner]\n")
endif()
string(STRIP "${ZOL_EMBEDDED_PCRE}" ZOL_EMBEDDED_PCRE)
configure_file(data/lintian-overrides.in "${zol_doc}/lintian-overrides" @ONLY)
install(FILES "${zol_doc}/lintian-overrides" DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
  RENAME "${ZOL_PROGRAM}")

# The Debian package.
set(CPACK_GENERATOR DEB)
# Values reach CPack as they are, quotes in a test's title included.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME "${ZOL_PROGRAM}")
set(CPACK_PACKAGE_VERSION "${ZOL_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ZOL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "relational (matching) test in Bulgarian")
set(CPACK_PACKAGE_DESCRIPTION
  "A small desktop program for one matching exercise: the learner pairs\n\
expressions of a left list with expressions of a right list, has the pairs\n\
scored as a percentage and asks which expression belongs with which. The\n\
built-in test pairs the Bulgarian army ranks with the equivalent navy ranks.\n\
Every text of the program is Bulgarian.")
if(ZOL_INSTALL_EDITOR)
  string(APPEND CPACK_PACKAGE_DESCRIPTION "\n\
The package also carries zol-editor, the teacher's editor of such tests:\n\
a form and a table of rows, checked as they are typed, with a preview of\n\
the learner's window.")
endif()
if(NOT ZOL_PROGRAM STREQUAL "zol")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "relational (matching) test in Bulgarian: ${ZOL_PACKAGE_NAME}")
  set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop program for one matching exercise: the learner pairs\n\
expressions of a left list with expressions of a right list, has the pairs\n\
scored as a percentage and asks which expression belongs with which.\n\
Every text of the program is Bulgarian. This package carries the test\n\
„${zol_menu_name}“\n\
as the program ${ZOL_PROGRAM}.")
endif()
set(CPACK_RESOURCE_FILE_LICENSE "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_RELEASE "${ZOL_DEBIAN_REVISION}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZOL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The designed layout is measured in these fonts.
# zol-pack repo indexes a school's repository with apt-ftparchive.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, apt-utils")
# Qt's platform plug-in for a Wayland desktop; without it Qt falls back to X.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
include(CPack)

# ---- What a test's package is made of, without a compiler ---------------------
# zol-pack deb makes a test's package from the runner (lib/zol/zol-runner)
# and these files under share/zol, which `zol` installs: the same templates
# as above with the build's values filled in and each test's left as @NAME@
# for zol-pack, the icon at every size, the Debian architecture, and the
# control file with the runner's shared libraries as its Depends. The build
# tree holds them in the same places, so zol-pack runs from it too.
set(ZOL_SHARE_DIR "${CMAKE_BINARY_DIR}/share/zol")
function(zol_handout_templates)
  foreach(name ZOL_PROGRAM ZOL_APP_ID ZOL_VERSION ZOL_DEBIAN_VERSION ZOL_MENU_NAME_DESKTOP ZOL_PROGRAM_ROFF
      ZOL_PROGRAM_UPPER ZOL_PACKAGE_NAME ZOL_MENU_NAME ZOL_INSTALLED_SIZE)
    set(${name} "@${name}@")
  endforeach()
  set(ZOL_NAME_EN "@ZOL_MENU_NAME_XML@")
  set(ZOL_NAME_BG "@ZOL_MENU_NAME_XML@")
  set(ZOL_TEST_EN "This package carries one test: @ZOL_MENU_NAME_XML@.")
  set(ZOL_TEST_BG "Този пакет съдържа теста „@ZOL_MENU_NAME_XML@“.")
  set(ZOL_TEST_ROFF "This program carries the test\n.IR \"@ZOL_MENU_NAME_ROFF@\" .")
  set(ZOL_SCREENSHOTS "")
  set(ZOL_KEYWORDS "тест;релация;съпоставяне;обучение;")
  set(ZOL_CHANGELOG_ENTRY "The test of this package as a program of its own.")
  set(ZOL_EMBEDDED_PCRE "@ZOL_PROGRAM@: embedded-library pcre3 [usr/bin/@ZOL_PROGRAM@]")
  foreach(template zol.desktop.in zol.metainfo.xml.in zol.1.in copyright.in changelog.Debian.in
      lintian-overrides.in)
    configure_file("${PROJECT_SOURCE_DIR}/data/${template}" "${ZOL_SHARE_DIR}/templates/${template}" @ONLY)
  endforeach()
  # The control file waits for the runner's Depends (below).
  set(ZOL_RUNNER_DEPENDS "@ZOL_RUNNER_DEPENDS@")
  set(ZOL_ARCHITECTURE "@ZOL_ARCHITECTURE@")
  configure_file("${PROJECT_SOURCE_DIR}/data/test-control.in" "${CMAKE_BINARY_DIR}/test-control.in" @ONLY)
endfunction()
zol_handout_templates()

find_program(ZOL_DPKG dpkg)
set(zol_architecture amd64)
if(ZOL_DPKG)
  execute_process(COMMAND "${ZOL_DPKG}" --print-architecture OUTPUT_VARIABLE zol_architecture
    OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
file(WRITE "${ZOL_SHARE_DIR}/architecture" "${zol_architecture}\n")
add_custom_command(OUTPUT "${ZOL_SHARE_DIR}/templates/control.in"
  COMMAND "${CMAKE_COMMAND}" -DRUNNER=$<TARGET_FILE:zol_runner> -DARCHITECTURE=${zol_architecture}
    -DTEMPLATE=${CMAKE_BINARY_DIR}/test-control.in -DOUTPUT=${ZOL_SHARE_DIR}/templates/control.in
    -P "${PROJECT_SOURCE_DIR}/cmake/runner_depends.cmake"
  DEPENDS zol_runner "${CMAKE_BINARY_DIR}/test-control.in" "${PROJECT_SOURCE_DIR}/cmake/runner_depends.cmake"
  COMMENT "The Depends of a test's package: the runner's shared libraries"
  VERBATIM)
set(zol_handout_icons)
foreach(size ${ZOL_ICON_SIZES})
  set(icon "${ZOL_SHARE_DIR}/icons/${size}x${size}.png")
  add_custom_command(OUTPUT "${icon}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${ZOL_SHARE_DIR}/icons"
    COMMAND zol_render_icon ${size} "${icon}"
    DEPENDS zol_render_icon VERBATIM)
  list(APPEND zol_handout_icons "${icon}")
endforeach()
add_custom_target(zol_handout_files ALL DEPENDS "${ZOL_SHARE_DIR}/templates/control.in" ${zol_handout_icons})
# A test's own build (scripts/run FILE) makes neither by default.
if(ZOL_TEST_FILE)
  set_target_properties(zol_runner zol_handout_files PROPERTIES EXCLUDE_FROM_ALL ON)
endif()

# `zol` installs zol-pack, the runner and the templates; a test's package
# none of them.
if(ZOL_INSTALL_EDITOR)
  install(TARGETS zol_pack RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  # lib/zol, not the multiarch library folder: zol-pack finds it as ../lib/zol.
  install(TARGETS zol_runner RUNTIME DESTINATION lib/zol)
  install(DIRECTORY "${ZOL_SHARE_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/zol")
  foreach(path "${CMAKE_INSTALL_BINDIR}/zol-pack" lib/zol/zol-runner)
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${path}\" COMMAND_ERROR_IS_FATAL ANY)")
  endforeach()
  configure_file(data/zol-pack.1.in "${CMAKE_CURRENT_BINARY_DIR}/zol-pack.1" @ONLY)
  add_custom_command(OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/zol-pack.1.gz"
    COMMAND gzip -9nc "${CMAKE_CURRENT_BINARY_DIR}/zol-pack.1" > "${CMAKE_CURRENT_BINARY_DIR}/zol-pack.1.gz"
    DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/zol-pack.1")
  add_custom_target(zol_pack_man_page ALL DEPENDS "${CMAKE_CURRENT_BINARY_DIR}/zol-pack.1.gz")
  install(FILES "${CMAKE_CURRENT_BINARY_DIR}/zol-pack.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endif()

# A build nobody installs from (the sanitizers') leaves out what only
# installing and packing take; its tests use none of it.
if(NOT ZOL_PACKAGING)
  set_target_properties(zol_desktop_files zol_debian_docs PROPERTIES EXCLUDE_FROM_ALL ON)
  if(TARGET zol_pack_man_page)
    set_target_properties(zol_pack_man_page PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
endif()
