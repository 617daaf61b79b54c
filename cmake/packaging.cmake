# Desktop integration and the Debian package: `cmake --install` puts the program,
# its icon, the desktop entry and the AppStream metadata in place; `cpack` builds
# a .deb from the same rules.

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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumetra)
set(CPACK_PACKAGE_VENDOR "Lumetra")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program for physiological and spectacle optics")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Lumetra draws a reduced model eye on the optical axis and shows, in English or German,\n"
  "how the eye refracts light in emmetropia, myopia and hyperopia, how a\n"
  "spectacle lens corrects it, and which ranges of clear vision an eye has with a\n"
  "prescription and an amplitude of accommodation.")
set(CPACK_STRIP_FILES ON)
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
include(CPack)
