# Install rules, desktop integration and the Debian package:
#   bin/trufflo, share/trufflo/ (the data and the generated sounds, music and catalogues),
#   the desktop entry, hicolor icons rendered from packaging/trufflo.svg, AppStream metainfo.

include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/Locale.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/DesktopTests.cmake)

set(TRUFFLO_APP_ID org.trufflo.Trufflo)
set(TRUFFLO_SCREENSHOT_URL "https://trufflo.example.org/screenshots"
    CACHE STRING "Where the AppStream metainfo points for the game's screenshots")

install(TARGETS trufflo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/trufflo)
# Sounds, music and catalogues made at build time sit beside the data they belong to.
install(DIRECTORY ${TRUFFLO_GENERATED_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/trufflo
        PATTERN "*.stamp" EXCLUDE)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/trufflo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications RENAME ${TRUFFLO_APP_ID}.desktop)
install(DIRECTORY ${TRUFFLO_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/trufflo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
configure_file(${CMAKE_SOURCE_DIR}/packaging/trufflo.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${TRUFFLO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${TRUFFLO_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The Debian package: cpack -G DEB in the build folder. Library dependencies come from
# dpkg-shlibdeps; the font and fc-match are found at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trufflo)
set(CPACK_PACKAGE_VENDOR "The Trufflo team")
set(CPACK_PACKAGE_CONTACT "The Trufflo team <team@trufflo.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Physics puzzle game: tie ropes, cut them, feed the piggy")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Trufflo is a 2D physics puzzle game. Tie ropes between anchors, cut them with a swipe, work "
    "fans, platforms, valves and bubbles, and get every acorn to the hungry piggy.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fontconfig")
include(CPack)

# Installs into a temporary prefix, moves it, and plays level 1 headless from the new place.
if(TRUFFLO_TESTS)
  enable_testing()
  add_test(NAME install_relocated
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
                   -P ${CMAKE_CURRENT_LIST_DIR}/InstallTest.cmake)
  set_tests_properties(install_relocated PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy" TIMEOUT 600)
endif()
