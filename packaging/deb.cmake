# The Debian package, made by CPack from what `cmake --install` installs, under /usr.
# scripts/package.sh configures a Release build with CMAKE_INSTALL_PREFIX=/usr and runs cpack.
# Included by CMakeLists.txt after install.cmake.

set(ZT_DEB_MAINTAINER "Zentally Developers <dev@zentally.org>")
set(ZT_DEB_REVISION 1)
set(ZT_DEB_VERSION ${PROJECT_VERSION}-${ZT_DEB_REVISION})
set(ZT_DEB_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zentally)

# The copyright file belongs to every installation; the Debian changelog to the package alone
# (component "deb", which a plain `cmake --install` leaves out).
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/copyright DESTINATION ${ZT_DEB_DOC_DIR})

set(ZT_DEB_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.Debian)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog.in ${ZT_DEB_CHANGELOG} @ONLY)
# gzip -9 without a name or time stamp, as Debian's tools compress changelogs.
set(ZT_DEB_CHANGELOG_GZ ${ZT_DEB_CHANGELOG}.gz)
add_custom_command(OUTPUT ${ZT_DEB_CHANGELOG_GZ}
  COMMAND gzip -9nf -k ${ZT_DEB_CHANGELOG}
  DEPENDS ${ZT_DEB_CHANGELOG}
  COMMENT "Compressing the Debian changelog")
add_custom_target(zentally_deb_changelog ALL DEPENDS ${ZT_DEB_CHANGELOG_GZ})
install(FILES ${ZT_DEB_CHANGELOG_GZ} DESTINATION ${ZT_DEB_DOC_DIR} COMPONENT deb EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentally)
set(CPACK_PACKAGE_VENDOR "Zentally Developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZT_DEB_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "algebraic desktop calculator")
# The long description as lines of at most 80 columns; CPack indents each for the control file.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zentally is a desktop calculator with operator precedence, parentheses,"
  "percent, scientific functions in degrees, radians and grads, 32-bit logical"
  "operators and sixteen memory registers. Numbers are typed as decimals,"
  "times, angles, feet and inches, or in binary, octal and hexadecimal, and"
  "shown in eighteen display formats. Values travel to and from other programs"
  "through the clipboard.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Everything the project installs, and the package's own changelog.
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};deb;/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZT_DEB_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZT_DEB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries linked come from dpkg-shlibdeps; Qt's platform plugins (X11, Wayland) and the
# fonts are loaded at run time, so no linker sees them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland, fonts-liberation2, fontconfig")

include(CPack)
