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
find_program(LUMETRA_LCONVERT NAMES lconvert lconvert-qt6
  PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_program(LUMETRA_LCONVERT NAMES lconvert-qt6 lconvert NO_CMAKE_FIND_ROOT_PATH)
if(NOT LUMETRA_LRELEASE OR NOT LUMETRA_LCONVERT)
  message(FATAL_ERROR "lrelease or lconvert not found: install Debian's qt6-l10n-tools (tools/deps.sh does) "
                      "or set LUMETRA_LRELEASE and LUMETRA_LCONVERT to the Qt 6 tools of this machine")
endif()
find_program(LUMETRA_PYTHON python3 NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# Qt's German texts for its own dialogs and buttons, from Debian's qt6-translations-l10n,
# with only the parts of Qt this program can show: built in, so that Windows and the
# browser have them as well. Stored uncompressed, so that the translator reads it in
# place instead of unpacking a copy.
set(LUMETRA_QT_DE_QM /usr/share/qt6/translations/qtbase_de.qm CACHE FILEPATH "Qt's German translation")
if(NOT EXISTS ${LUMETRA_QT_DE_QM})
  message(FATAL_ERROR "${LUMETRA_QT_DE_QM} is missing: install Debian's qt6-translations-l10n")
endif()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/translations/qtbase_de.qm
  COMMAND ${LUMETRA_PYTHON} ${CMAKE_SOURCE_DIR}/cmake/trim_qt_translation.py ${LUMETRA_LCONVERT} ${LUMETRA_LRELEASE}
          ${LUMETRA_QT_DE_QM} ${CMAKE_BINARY_DIR}/translations/qtbase_de.qm ${CMAKE_BINARY_DIR}/translations/work
  DEPENDS ${LUMETRA_QT_DE_QM} ${CMAKE_SOURCE_DIR}/cmake/trim_qt_translation.py
  COMMENT "Qt's German texts of the parts the program shows"
  VERBATIM)
qt_add_resources(lumetra_toolkit "qt_translations" PREFIX "/translations" BASE ${CMAKE_BINARY_DIR}/translations
  OPTIONS --no-compress FILES ${CMAKE_BINARY_DIR}/translations/qtbase_de.qm)

set(LUMETRA_TS ${CMAKE_SOURCE_DIR}/i18n/lumetra_en.ts)
set(LUMETRA_QM ${CMAKE_BINARY_DIR}/i18n/lumetra_en.qm)
add_custom_command(OUTPUT ${LUMETRA_QM}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/i18n
  COMMAND ${LUMETRA_LRELEASE} -silent ${LUMETRA_TS} -qm ${LUMETRA_QM}
  DEPENDS ${LUMETRA_TS}
  COMMENT "Compiling the English texts"
  VERBATIM)
qt_add_resources(lumetra_toolkit "translations" PREFIX "/i18n" BASE ${CMAKE_BINARY_DIR}/i18n OPTIONS --no-compress FILES ${LUMETRA_QM})
