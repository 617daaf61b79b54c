# SPDX-License-Identifier: GPL-3.0-or-later

# Every source, script and CMake file of Lumetra names its licence in its first
# lines, and the full text of the licence lies at the root.
#   cmake -DSOURCE_DIR=<project folder> -P licence_headers.cmake
set(tag "SPDX-License-Identifier: GPL-3.0-or-later")

file(STRINGS ${SOURCE_DIR}/LICENSE title LIMIT_COUNT 2)
if(NOT title MATCHES "GNU GENERAL PUBLIC LICENSE.*Version 3, 29 June 2007")
  message(FATAL_ERROR "LICENSE does not hold the GNU General Public License, version 3")
endif()

set(files ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/.ci/run)
foreach(folder src tests bench tools cmake)
  file(GLOB_RECURSE found
    ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.sh
    ${SOURCE_DIR}/${folder}/*.py ${SOURCE_DIR}/${folder}/*.mjs ${SOURCE_DIR}/${folder}/*.cmake ${SOURCE_DIR}/${folder}/CMakeLists.txt)
  # Installed packages of the browser tests are not ours.
  list(FILTER found EXCLUDE REGEX "/node_modules/")
  list(APPEND files ${found})
endforeach()

set(without)
foreach(f ${files})
  if(NOT EXISTS ${f})
    continue()
  endif()
  # The first three lines: a script's may start with its #! line.
  file(STRINGS ${f} head LIMIT_COUNT 3)
  string(FIND "${head}" "${tag}" at)
  if(at EQUAL -1)
    file(RELATIVE_PATH name ${SOURCE_DIR} ${f})
    list(APPEND without ${name})
  endif()
endforeach()
list(LENGTH files count)
if(without)
  list(JOIN without "\n  " listed)
  message(FATAL_ERROR "Without \"${tag}\" in their first lines:\n  ${listed}")
endif()
message(STATUS "${count} files name their licence")
