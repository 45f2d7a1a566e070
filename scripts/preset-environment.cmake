# SPDX-FileCopyrightText: 2026 The ZOL developers
# SPDX-License-Identifier: MIT
#
# Room: the scripts (scripts).
#
# Prints the environment a test preset of CMakePresets.json gives the tests,
# one NAME=VALUE a line, the presets it inherits from first (a later line
# overrides an earlier one), for a script that runs a test program itself:
#   cmake -DPRESET=sanitize -P scripts/preset-environment.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT PRESET)
  message(FATAL_ERROR "usage: cmake -DPRESET=NAME -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
get_filename_component(source_dir "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
file(READ "${source_dir}/CMakePresets.json" presets)
string(JSON preset_count LENGTH "${presets}" testPresets)
math(EXPR last_preset "${preset_count} - 1")

function(print_environment name)
  foreach(i RANGE ${last_preset})
    string(JSON this GET "${presets}" testPresets ${i} name)
    if(NOT this STREQUAL name)
      continue()
    endif()
    string(JSON parents ERROR_VARIABLE no_parents GET "${presets}" testPresets ${i} inherits)
    if(NOT no_parents)
      string(JSON kind TYPE "${presets}" testPresets ${i} inherits)
      if(kind STREQUAL "ARRAY")
        string(JSON parent_count LENGTH "${parents}")
        math(EXPR last_parent "${parent_count} - 1")
        foreach(j RANGE ${last_parent})
          string(JSON parent GET "${parents}" ${j})
          print_environment("${parent}")
        endforeach()
      else()
        print_environment("${parents}")
      endif()
    endif()
    string(JSON environment ERROR_VARIABLE no_environment GET "${presets}" testPresets ${i} environment)
    if(NOT no_environment)
      string(JSON variable_count LENGTH "${environment}")
      if(variable_count GREATER 0)
        math(EXPR last_variable "${variable_count} - 1")
        foreach(j RANGE ${last_variable})
          string(JSON variable MEMBER "${environment}" ${j})
          string(JSON value GET "${environment}" "${variable}")
          string(REPLACE "\${sourceDir}" "${source_dir}" value "${value}")
          execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${variable}=${value}")
        endforeach()
      endif()
    endif()
    return()
  endforeach()
  message(FATAL_ERROR "CMakePresets.json has no test preset ${name}")
endfunction()

print_environment("${PRESET}")
