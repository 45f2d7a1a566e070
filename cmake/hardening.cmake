# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the build (cmake).
#
# Debian's hardening, as a Debian package is built: the compiler and linker
# flags come from dpkg-buildflags with every hardening feature on (stack
# protector, fortified functions, format checks, full RELRO with immediate
# binding), and every program is a position-independent executable. The
# build type keeps choosing the optimisation and the debug information. The
# sanitizer build goes without: the fortified functions and AddressSanitizer
# watch the same calls, and fortifying wants an optimised build.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(ZOL_DPKG_BUILDFLAGS dpkg-buildflags)
if(ZOL_DPKG_BUILDFLAGS AND NOT ZOL_SANITIZE)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND "${CMAKE_COMMAND}" -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        "${ZOL_DPKG_BUILDFLAGS}" --get ${kind}
      WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9gsz]?|g[0-9]?)$")
    set(zol_${kind} ${flags})
  endforeach()
  add_compile_options(${zol_CPPFLAGS} ${zol_CXXFLAGS})
  add_link_options(${zol_LDFLAGS})
  list(JOIN zol_CPPFLAGS " " zol_shown)
  foreach(kind CXXFLAGS LDFLAGS)
    list(JOIN zol_${kind} " " zol_more)
    string(APPEND zol_shown " " "${zol_more}")
  endforeach()
  message(STATUS "Hardened with dpkg-buildflags: ${zol_shown}")
elseif(NOT ZOL_SANITIZE)
  message(WARNING "dpkg-buildflags not found (package dpkg-dev): the programs are built without Debian's hardening")
endif()
