# Desktop integration and the Debian package: the launcher, the file types
# with their icons, the AppStream description, and `cpack -G DEB`.
include(GNUInstallDirs)

set(KORVANE_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(KORVANE_ICON_DIR ${CMAKE_SOURCE_DIR}/resources/icons)
set(KORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/korvane)

# One date for everything the package records (the changelog, the files'
# times in the archive): SOURCE_DATE_EPOCH when set, else the time of the
# last commit, so that building the same source twice gives the same package.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(KORVANE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE KORVANE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
  if(NOT KORVANE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    set(KORVANE_SOURCE_DATE_EPOCH 1797120000)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${KORVANE_SOURCE_DATE_EPOCH})
endif()
string(TIMESTAMP KORVANE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)

# Files a Debian package compresses: gzip -n keeps no name or time inside.
find_program(GZIP gzip REQUIRED)
function(korvane_gzip source output)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${GZIP} -9n -c ${source} > ${output}
                     DEPENDS ${source} VERBATIM)
  set_property(GLOBAL APPEND PROPERTY KORVANE_GENERATED_FILES ${output})
endfunction()

set(KORVANE_MAN_PAGES korvane-convert.1)
if(KORVANE_GUI)
  list(APPEND KORVANE_MAN_PAGES korvane.1 korvane-thumbnailer.1)
endif()
foreach(page IN LISTS KORVANE_MAN_PAGES)
  korvane_gzip(${CMAKE_SOURCE_DIR}/doc/${page} ${CMAKE_BINARY_DIR}/man/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/man/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

configure_file(${KORVANE_PACKAGING_DIR}/changelog ${CMAKE_BINARY_DIR}/doc/changelog @ONLY)
korvane_gzip(${CMAKE_BINARY_DIR}/doc/changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz ${KORVANE_PACKAGING_DIR}/copyright
        DESTINATION ${KORVANE_DOC_DIR})
install(FILES ${KORVANE_PACKAGING_DIR}/bash-completion/korvane-convert
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${KORVANE_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME korvane)

if(KORVANE_GUI)
  configure_file(${KORVANE_PACKAGING_DIR}/org.korvane.Korvane.metainfo.xml.in
                 ${CMAKE_BINARY_DIR}/org.korvane.Korvane.metainfo.xml @ONLY)
  install(FILES ${KORVANE_PACKAGING_DIR}/org.korvane.Korvane.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${KORVANE_PACKAGING_DIR}/bash-completion/korvane
          DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
  install(FILES ${CMAKE_BINARY_DIR}/org.korvane.Korvane.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${KORVANE_PACKAGING_DIR}/korvane-mime.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME korvane.xml)
  install(FILES ${KORVANE_ICON_DIR}/korvane.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The program's icon as PNG too, for the menus and docks that take no SVG.
  find_program(RSVG_CONVERT rsvg-convert REQUIRED)
  foreach(size IN ITEMS 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/korvane.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
                       COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${KORVANE_ICON_DIR}/korvane.svg
                       DEPENDS ${KORVANE_ICON_DIR}/korvane.svg VERBATIM)
    set_property(GLOBAL APPEND PROPERTY KORVANE_GENERATED_FILES ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(TARGETS korvane-thumbnailer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${KORVANE_PACKAGING_DIR}/korvane.thumbnailer
          DESTINATION ${CMAKE_INSTALL_DATADIR}/thumbnailers)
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
its own .wv format, and reads Fiberworks PCW 4 (.dtx), WeavePoint (.wpo) and
PixeLoom (.plm) drafts and TempoWeave archives (.twa). It has a desktop
window, korvane, a command-line converter, korvane-convert, and thumbnails of
drafts for file managers.")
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
  # Debian 12 has the plug-ins in libqt6svg6, later releases in qt6-svg-plugins.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-svg-plugins | libqt6svg6")
  # Qt's own texts (file and print dialogs) in the user's language.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
      "shared-mime-info, desktop-file-utils, hicolor-icon-theme, qt6-translations-l10n")
endif()
set(CPACK_GENERATOR DEB)
# cpack stamps the files of the archive with SOURCE_DATE_EPOCH.
configure_file(${CMAKE_SOURCE_DIR}/cmake/CPackProjectConfig.cmake.in
               ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackProjectConfig.cmake)
include(CPack)

# The generated files the package takes, made by every build.
get_property(korvane_generated GLOBAL PROPERTY KORVANE_GENERATED_FILES)
add_custom_target(korvane_package_files ALL DEPENDS ${korvane_generated})

if(BUILD_TESTING)
  add_test(NAME package_contents
           COMMAND ${CMAKE_SOURCE_DIR}/tests/package_test.sh ${CMAKE_BINARY_DIR}
                   $<BOOL:${KORVANE_GUI}> ${CMAKE_SOURCE_DIR})
  set_tests_properties(package_contents PROPERTIES TIMEOUT 300 RUN_SERIAL ON)
endif()
