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
