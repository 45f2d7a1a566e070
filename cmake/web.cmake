# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the build (cmake): the web runner.
#
# Configured with Emscripten's toolchain (the `web` preset), the build makes
# the web runner alone: the core (no Qt, no ICU) and the web binding compiled
# once to WebAssembly, put into the page template share/zol/web/zol-runner.html
# with a subset of the Liberation fonts. zol-pack page fills a copy of it
# with a test; no compiler runs on the teacher's computer.
# Debian's emscripten runs its JavaScript tools on node with Debian's modules.
set(CMAKE_CXX_LINKER_LAUNCHER "${CMAKE_COMMAND}" -E env NODE_PATH=/usr/share/nodejs)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The smallest code: the page carries the module as text and parses it all
# before it starts.
add_compile_options(-Oz)

file(GLOB zol_core_sources CONFIGURE_DEPENDS
  src/toolkit/*.cpp src/content/*.cpp src/pictures/*.cpp src/appearance/*.cpp src/run/*.cpp)
add_library(zol_core STATIC ${zol_core_sources})
target_include_directories(zol_core PUBLIC src)

file(GLOB zol_web_sources CONFIGURE_DEPENDS src/toolkit/web/*.cpp)
# The native stage of zol-pack page is the desktop build's.
list(FILTER zol_web_sources EXCLUDE REGEX "/dom_snapshot\\.cpp$")
add_library(zol_web STATIC ${zol_web_sources} src/collation/preset.cpp)
target_link_libraries(zol_web PUBLIC zol_core)

add_executable(zol_web_runner src/web_runner.cpp)
target_link_libraries(zol_web_runner PRIVATE zol_web)
target_compile_definitions(zol_web_runner PRIVATE ZOL_VERSION="${PROJECT_VERSION}")
target_link_options(zol_web_runner PRIVATE
  -sSINGLE_FILE=1 -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=33554432
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free -sDYNAMIC_EXECUTION=0
  # The module is compiled from the bytes in the page itself, never fetched.
  -sWASM_ASYNC_COMPILATION=0 -Oz)
set_target_properties(zol_web_runner PROPERTIES OUTPUT_NAME zol-runner SUFFIX ".js")

# The page template: the runner, the fonts' subset as base64 @font-face, and
# the places zol-pack fills in (the title, the test).
find_program(ZOL_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(ZOL_WEB_PAGE "${CMAKE_BINARY_DIR}/share/zol/web/zol-runner.html")
set(zol_fonts)
foreach(face Serif-Regular Serif-Bold Sans-Regular Sans-Bold Mono-Regular)
  foreach(folder liberation2 liberation)
    if(EXISTS "/usr/share/fonts/truetype/${folder}/Liberation${face}.ttf")
      list(APPEND zol_fonts "/usr/share/fonts/truetype/${folder}/Liberation${face}.ttf")
      break()
    endif()
  endforeach()
endforeach()
add_custom_command(OUTPUT "${ZOL_WEB_PAGE}"
  COMMAND "${ZOL_PYTHON}" "${PROJECT_SOURCE_DIR}/cmake/web_page.py"
    "${PROJECT_SOURCE_DIR}/data/web/page.html.in" "${PROJECT_VERSION}" "$<TARGET_FILE:zol_web_runner>" "${ZOL_WEB_PAGE}" ${zol_fonts}
  DEPENDS zol_web_runner "${PROJECT_SOURCE_DIR}/cmake/web_page.py" "${PROJECT_SOURCE_DIR}/data/web/page.html.in"
    ${zol_fonts}
  COMMENT "Making the page template of the web runner"
  VERBATIM)
add_custom_target(zol_web_page ALL DEPENDS "${ZOL_WEB_PAGE}")
