# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: lumetra.exe as a GUI program with its icon and version information;
# beside it Qt's DLLs and plugins, Qt's German dialog texts and the MinGW runtime,
# all stripped; CPack writes an NSIS installer and a portable zip.

set_target_properties(lumetra PROPERTIES WIN32_EXECUTABLE ON)
set(LUMETRA_ICO ${CMAKE_SOURCE_DIR}/data/icons/lumetra.ico)
configure_file(${CMAKE_SOURCE_DIR}/data/windows/lumetra.rc.in ${CMAKE_BINARY_DIR}/lumetra.rc @ONLY)
target_sources(lumetra PRIVATE ${CMAKE_BINARY_DIR}/lumetra.rc)
# One folder holds everything: Qt finds its plugins beside the program.
install(TARGETS lumetra RUNTIME DESTINATION .)
install(TARGETS lumetra-print LIBRARY DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              $<TARGET_FILE:Qt6::PrintSupport> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
file(WRITE ${CMAKE_BINARY_DIR}/deploy/qt.conf "[Paths]\nPrefix=.\nPlugins=.\n")
install(FILES ${CMAKE_BINARY_DIR}/deploy/qt.conf DESTINATION .)

# The MinGW runtime the compiler links against, stripped.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}")
    find_file(path_${dll} ${dll} PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    set(path ${path_${dll}})
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "MinGW runtime ${dll} not found")
  endif()
  execute_process(COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${CMAKE_BINARY_DIR}/deploy/${dll} ${path})
  list(APPEND LUMETRA_MINGW_RUNTIME ${CMAKE_BINARY_DIR}/deploy/${dll})
endforeach()
install(FILES ${LUMETRA_MINGW_RUNTIME} DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
install(FILES ${CMAKE_SOURCE_DIR}/data/third-party-notices.txt DESTINATION .)
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION . RENAME Apache-2.0.txt)

set(CPACK_PACKAGE_NAME Lumetra)
set(CPACK_PACKAGE_VENDOR "Lumetra")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME Lumetra-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Lumetra)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR NSIS ZIP)
# The installer is written from the project's own template (languages, install
# for all users or the current user, Start menu, uninstaller).
set(CPACK_MODULE_PATH ${CMAKE_SOURCE_DIR}/cmake/windows)
# The installer is named as such; the zip carries the plain name.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/windows/cpack-options.cmake)
set(CPACK_LUMETRA_ICO ${LUMETRA_ICO})
set(CPACK_LUMETRA_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR})
include(CPack)
