# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the build (cmake).
#
# cmake -DFROM=FILE -DTO=FILE -P copy_if_present.cmake: copies FROM to TO when
# FROM exists and differs; without FROM, leaves TO as it is.
if(EXISTS "${FROM}")
  get_filename_component(folder "${TO}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${FROM}" "${TO}" ONLY_IF_DIFFERENT)
endif()
