# SPDX-License-Identifier: GPL-3.0-or-later

# Installation and packages. Every platform installs the program (see the
# top-level CMakeLists.txt). A Linux desktop also gets the icon, the desktop
# entry, the AppStream metadata, the manual page and the documents of a Debian
# package; `cpack` builds the .deb from the same rules. Builds for other targets
# (Windows, the browser) leave these out.

set(CPACK_PACKAGE_NAME lumetra)
set(CPACK_PACKAGE_VENDOR "Lumetra")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for physiological and spectacle optics")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Lines of at most 80 columns, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Lumetra draws a reduced model eye on the optical axis and shows, in English\n"
  "or German, how the eye refracts light in emmetropia, myopia and hyperopia,\n"
  "how a spectacle lens corrects it, and which ranges of clear vision an eye\n"
  "has with a prescription and an amplitude of accommodation.")
# GPL-3.0-or-later; an installer that shows a licence shows this text.
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
# Folders as a package has them, whatever the umask of the one who builds it.
set(LUMETRA_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${LUMETRA_DIRECTORY_PERMISSIONS})
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${LUMETRA_DIRECTORY_PERMISSIONS})

if(UNIX AND NOT APPLE AND NOT EMSCRIPTEN)
  install(FILES ${CMAKE_SOURCE_DIR}/data/de.lumetra.Lumetra.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_SOURCE_DIR}/data/de.lumetra.Lumetra.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/lumetra.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/data/icons/lumetra-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME lumetra.png)
  endforeach()
  # Case files (*.lumetra): their MIME type, application/x-lumetra-case, for the
  # desktop's file managers, shown with the program's icon under the type's own
  # name. The desktop entry opens them (MimeType=, Exec=lumetra %f). Debian's
  # triggers of shared-mime-info, desktop-file-utils and the icon caches update
  # their databases; after a plain install `update-mime-database <prefix>/share/mime`
  # does (docs/platforms.md).
  install(FILES ${CMAKE_SOURCE_DIR}/data/de.lumetra.Lumetra.mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME de.lumetra.Lumetra.xml)
  install(FILES ${CMAKE_SOURCE_DIR}/data/icons/lumetra.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
          RENAME application-x-lumetra-case.svg)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${CMAKE_SOURCE_DIR}/data/icons/lumetra-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/mimetypes
            RENAME application-x-lumetra-case.png)
  endforeach()

  # A stripped program (`cpack`, `cmake --install --strip`) loses the compiler's
  # notes too, as Debian strips its programs; so does the print module.
  set(LUMETRA_STRIPPED \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/lumetra\")
  if(TARGET lumetra-print)
    string(APPEND LUMETRA_STRIPPED " \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/lib/lumetra/modules/lumetra-print.so\"")
  endif()
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
      ${LUMETRA_STRIPPED} COMMAND_ERROR_IS_FATAL ANY)
  endif()")

  # The manual page and the changelog are installed compressed, with neither
  # name nor time stamp in the compressed file, so that the same sources give
  # the same package.
  find_program(GZIP gzip REQUIRED)
  set(LUMETRA_GZ_DIR ${CMAKE_BINARY_DIR}/compressed)
  set(LUMETRA_GZ_FILES)
  foreach(source data/lumetra.1 data/changelog)
    get_filename_component(name ${source} NAME)
    add_custom_command(OUTPUT ${LUMETRA_GZ_DIR}/${name}.gz
      COMMAND ${CMAKE_COMMAND} -E make_directory ${LUMETRA_GZ_DIR}
      COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/${source} ${LUMETRA_GZ_DIR}/${name}
      COMMAND ${GZIP} -9nf ${LUMETRA_GZ_DIR}/${name}
      COMMAND ${CMAKE_COMMAND} -E touch ${LUMETRA_GZ_DIR}/${name}.gz
      DEPENDS ${CMAKE_SOURCE_DIR}/${source}
      COMMENT "Compressing ${source}"
      VERBATIM)
    list(APPEND LUMETRA_GZ_FILES ${LUMETRA_GZ_DIR}/${name}.gz)
  endforeach()
  add_custom_target(lumetra_compressed_docs ALL DEPENDS ${LUMETRA_GZ_FILES})
  install(FILES ${LUMETRA_GZ_DIR}/lumetra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  # The licences in Debian's machine-readable form, and the changes of each release.
  install(FILES ${CMAKE_SOURCE_DIR}/data/copyright ${LUMETRA_GZ_DIR}/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumetra)

  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lumetra <lumetra@lumetra.invalid>")
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  # The libraries come from dpkg-shlibdeps; Qt's X11 platform plugin is loaded at
  # run time and has to be named, and so has the window font: a minimal system
  # may have no font at all. The SVG icon engine (else the PNG icons serve) and
  # Qt's German texts for its dialogs are welcome but not needed.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-open-sans")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, qt6-translations-l10n")
endif()
include(CPack)
