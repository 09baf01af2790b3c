# Scripted checks of the installation: cmake --install into a temporary prefix, then the
# desktop entry and AppStream validators.
find_program(ZT_DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(ZT_APPSTREAMCLI appstreamcli)
if(ZT_DESKTOP_FILE_VALIDATE AND ZT_APPSTREAMCLI)
  add_test(NAME install_layout
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/shell/check_install.sh ${CMAKE_BINARY_DIR})
else()
  message(STATUS "desktop-file-validate or appstreamcli missing: install_layout test not added")
endif()

# ./run.sh without a desktop stops at once with a plain message.
add_test(NAME run_needs_display
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/shell/check_run_needs_display.sh ${PROJECT_SOURCE_DIR})

# scripts/install.sh and uninstall.sh, and the Debian package of scripts/package.sh, from one
# Release build of the program in a folder of its own (one at a time: they share it).
set(ZT_RELEASE_BUILD ${CMAKE_BINARY_DIR}/release-build)
add_test(NAME install_scripts
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/shell/check_install_scripts.sh ${PROJECT_SOURCE_DIR} ${ZT_RELEASE_BUILD})
set_tests_properties(install_scripts PROPERTIES TIMEOUT 1800 RESOURCE_LOCK zentally_release_build)
find_program(ZT_DPKG_DEB dpkg-deb)
find_program(ZT_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(ZT_LINTIAN lintian)
if(ZT_DPKG_DEB AND ZT_DPKG_SHLIBDEPS AND ZT_LINTIAN)
  add_test(NAME debian_package
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/shell/check_deb.sh ${PROJECT_SOURCE_DIR} ${ZT_RELEASE_BUILD})
  set_tests_properties(debian_package PROPERTIES TIMEOUT 1800 RESOURCE_LOCK zentally_release_build)
else()
  message(STATUS "dpkg-deb, dpkg-shlibdeps or lintian missing (scripts/install-deps.sh test): debian_package test not added")
endif()
