# SPDX-License-Identifier: GPL-3.0-or-later
# The English texts: i18n/lumetra_en.ts (German source texts, kept up to date
# with lupdate) compiled to a .qm at build time and built into the program as a
# resource. lrelease runs on the build machine, whatever Qt the program is built
# against: a Qt built for another platform need not bring its own tools. Set
# LUMETRA_LRELEASE (and LUMETRA_LUPDATE for the test of the .ts) to choose them.

find_program(LUMETRA_LRELEASE NAMES lrelease lrelease-qt6
  PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(LUMETRA_LRELEASE NAMES lrelease-qt6 lrelease NO_CMAKE_FIND_ROOT_PATH)
find_program(LUMETRA_LUPDATE NAMES lupdate lupdate-qt6
  PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(LUMETRA_LUPDATE NAMES lupdate-qt6 lupdate NO_CMAKE_FIND_ROOT_PATH)
if(NOT LUMETRA_LRELEASE)
  message(FATAL_ERROR "lrelease not found: install Debian's qt6-l10n-tools (tools/deps.sh does) "
                      "or set LUMETRA_LRELEASE to a Qt 6 lrelease of this machine")
endif()

set(LUMETRA_TS ${CMAKE_SOURCE_DIR}/i18n/lumetra_en.ts)
set(LUMETRA_QM ${CMAKE_BINARY_DIR}/i18n/lumetra_en.qm)
add_custom_command(OUTPUT ${LUMETRA_QM}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/i18n
  COMMAND ${LUMETRA_LRELEASE} -silent ${LUMETRA_TS} -qm ${LUMETRA_QM}
  DEPENDS ${LUMETRA_TS}
  COMMENT "Compiling the English texts"
  VERBATIM)
qt_add_resources(lumetra_core "translations" PREFIX "/i18n" BASE ${CMAKE_BINARY_DIR}/i18n OPTIONS --no-compress FILES ${LUMETRA_QM})
