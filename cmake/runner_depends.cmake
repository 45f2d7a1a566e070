# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the build (cmake).
#
# The control file of a test's package: the Depends of the runner's shared
# libraries, as dpkg-shlibdeps finds them, then the fonts the layout is
# measured in.
#   cmake -DRUNNER=… -DARCHITECTURE=… -DTEMPLATE=… -DOUTPUT=… -P runner_depends.cmake
set(depends "")
find_program(shlibdeps dpkg-shlibdeps)
if(shlibdeps)
  # dpkg-shlibdeps reads the package's name from a debian/control of its own.
  set(work "${OUTPUT}.work")
  file(REMOVE_RECURSE "${work}")
  file(WRITE "${work}/debian/control" "Source: zol\n\nPackage: zol-test\nArchitecture: any\n")
  execute_process(COMMAND "${shlibdeps}" -O "${RUNNER}" WORKING_DIRECTORY "${work}"
    OUTPUT_VARIABLE found ERROR_VARIABLE errors RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(REMOVE_RECURSE "${work}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-shlibdeps: ${errors}")
  endif()
  string(REGEX REPLACE "^shlibs:Depends=" "" depends "${found}")
  set(depends "${depends}, ")
endif()
# Only these two: the test's own places stay for zol-pack.
file(READ "${TEMPLATE}" control)
string(REPLACE "@ZOL_RUNNER_DEPENDS@" "${depends}fonts-liberation2" control "${control}")
string(REPLACE "@ZOL_ARCHITECTURE@" "${ARCHITECTURE}" control "${control}")
file(WRITE "${OUTPUT}" "${control}")
