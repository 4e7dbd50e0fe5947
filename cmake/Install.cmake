# What `cmake --install` puts where, and the Debian package CPack makes of it. The game finds
# its data as ../share/gorsan/data from bin/, so the layout below must keep bin and share side
# by side under one prefix.
include(GNUInstallDirs)

# Where the game lives on the web: the metainfo's homepage and its screenshots below it. The default
# is a stand-in; a packager sets the real site (ends with "/").
set(GORSAN_HOMEPAGE_URL "https://gorsan.example.org/" CACHE STRING "Homepage URL of the metainfo and package")
configure_file(${PROJECT_SOURCE_DIR}/dist/linux/org.gorsan.Gorsan.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/dist/org.gorsan.Gorsan.metainfo.xml @ONLY)

install(TARGETS gorsan RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/data/ DESTINATION share/gorsan/data)
install(DIRECTORY ${PROJECT_BINARY_DIR}/share/icons/ DESTINATION share/icons)
install(FILES ${PROJECT_SOURCE_DIR}/dist/linux/gorsan.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/dist/org.gorsan.Gorsan.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/gorsan)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION share/doc/gorsan RENAME LICENSE-code)
install(FILES ${PROJECT_SOURCE_DIR}/content/LICENSE DESTINATION share/doc/gorsan RENAME LICENSE-content)

set(CPACK_PACKAGE_NAME gorsan)
set(CPACK_PACKAGE_VENDOR "The Gorsan developers")
set(CPACK_PACKAGE_CONTACT "The Gorsan developers <gorsan@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "third-person action game in an open city")
set(CPACK_PACKAGE_DESCRIPTION
  "Run, jump, shoot, throw grenades, fly a jetpack, slow time and drive cars, tanks and helicopters through an open city, mission by mission.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GORSAN_HOMEPAGE_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links come from dpkg-shlibdeps; what it opens at run time is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri, libegl-mesa0")
include(CPack)
