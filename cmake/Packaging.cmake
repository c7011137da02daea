# Desktop integration and the Debian package: the launcher, the file types
# with their icons, the AppStream description, and `cpack -G DEB`.
include(GNUInstallDirs)

set(KORVANE_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(KORVANE_ICON_DIR ${CMAKE_SOURCE_DIR}/resources/icons)

if(KORVANE_GUI)
  configure_file(${KORVANE_PACKAGING_DIR}/org.korvane.Korvane.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/org.korvane.Korvane.metainfo.xml @ONLY)
  install(FILES ${KORVANE_PACKAGING_DIR}/org.korvane.Korvane.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_BINARY_DIR}/org.korvane.Korvane.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${KORVANE_PACKAGING_DIR}/korvane-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME korvane.xml)
  install(FILES ${KORVANE_ICON_DIR}/korvane.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The file-type pictures double as the icons of the file types.
  foreach(pair IN ITEMS "WV1:korvane-wv" "WIF:wif" "DES:fiberworks-des" "DTX:fiberworks-dtx"
                        "PWV:patternland-pwv" "PWA:patternland-pwa" "PWE:patternland-pwe"
                        "WPO:weavepoint-wpo" "PLM:pixeloom-plm" "TWA:tempoweave-twa")
    string(REPLACE ":" ";" pair "${pair}")
    list(GET pair 0 key)
    list(GET pair 1 type)
    install(FILES ${KORVANE_ICON_DIR}/filetypes/${key}.svg
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/mimetypes
            RENAME application-x-${type}.svg)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "The Korvane developers")
set(CPACK_PACKAGE_CONTACT "Korvane developers <dev@korvane.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://korvane.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "convert hand-weaving drafts between file formats")
set(CPACK_PACKAGE_DESCRIPTION
    "Korvane converts hand-weaving drafts between the files of several weaving
programs: WIF, Fiberworks PCW 3 (.des), Patternland 5 (.pwv, .pwa, .pwe) and
its own .wv format. It has a desktop window, korvane, and a command-line
converter, korvane-convert.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Library dependencies from the binaries (dpkg-shlibdeps); the SVG icon
# plug-ins are loaded at run time, so their package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(KORVANE_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
endif()
set(CPACK_GENERATOR DEB)
include(CPack)

if(BUILD_TESTING)
  add_test(NAME package_contents
           COMMAND ${CMAKE_SOURCE_DIR}/tests/package_test.sh ${CMAKE_BINARY_DIR}
                   $<BOOL:${KORVANE_GUI}>)
  set_tests_properties(package_contents PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
endif()
