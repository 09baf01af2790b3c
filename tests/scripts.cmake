# End-to-end tests: shell scripts under e2e/ run the real program, on an X server of their
# own (Xvfb, driven by xdotool, read through xclip) or offscreen.
find_program(ZT_BASH bash REQUIRED)
add_test(NAME e2e_lifecycle COMMAND ${ZT_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/lifecycle.sh $<TARGET_FILE:zentally>)
set_tests_properties(e2e_lifecycle PROPERTIES TIMEOUT 120 LABELS e2e)
add_test(NAME e2e_full_disk COMMAND ${ZT_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/full_disk.sh $<TARGET_FILE:zentally>)
set_tests_properties(e2e_full_disk PROPERTIES TIMEOUT 120 LABELS e2e)
add_test(NAME e2e_terminal
         COMMAND ${ZT_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/terminal.sh $<TARGET_FILE:zentally> ${PROJECT_VERSION})
set_tests_properties(e2e_terminal PROPERTIES TIMEOUT 120 LABELS e2e)

find_program(ZT_XVFB Xvfb)
find_program(ZT_XDOTOOL xdotool)
find_program(ZT_XCLIP xclip)
if(ZT_XVFB AND ZT_XDOTOOL AND ZT_XCLIP)
  foreach(script calculate registers exchange arguments_and_ctrl_keys tape mouse)
    add_test(NAME e2e_${script} COMMAND ${ZT_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/${script}.sh $<TARGET_FILE:zentally>)
    set_tests_properties(e2e_${script} PROPERTIES TIMEOUT 180 LABELS e2e)
  endforeach()
  # Another program on the clipboard that never answers, or answers in increments or Latin-1.
  add_executable(clipboard_owner e2e/clipboard_owner.cpp)
  target_link_libraries(clipboard_owner PRIVATE PkgConfig::XCB)
  target_compile_options(clipboard_owner PRIVATE ${ZT_WARNINGS})
  add_test(NAME e2e_clipboard_owners
    COMMAND ${ZT_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/clipboard_owners.sh $<TARGET_FILE:zentally> $<TARGET_FILE:clipboard_owner>)
  set_tests_properties(e2e_clipboard_owners PROPERTIES TIMEOUT 180 LABELS e2e)
  find_program(ZT_OPENBOX openbox)
  if(ZT_OPENBOX)
    add_test(NAME e2e_window_manager COMMAND ${ZT_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/window_manager.sh $<TARGET_FILE:zentally>)
    set_tests_properties(e2e_window_manager PROPERTIES TIMEOUT 180 LABELS e2e)
  else()
    message(WARNING "openbox missing (scripts/install-deps.sh installs it): the window-manager test not added")
  endif()
else()
  message(WARNING "Xvfb, xdotool or xclip missing (scripts/install-deps.sh installs them): end-to-end tests on X not added")
endif()

# On Wayland: a headless weston of its own, pictures through weston-screenshooter, read by
# ImageMagick.
find_program(ZT_WESTON weston)
find_program(ZT_WESTON_SCREENSHOOTER weston-screenshooter)
find_program(ZT_CONVERT convert)
if(ZT_WESTON AND ZT_WESTON_SCREENSHOOTER AND ZT_CONVERT)
  add_test(NAME e2e_wayland COMMAND ${ZT_BASH} ${CMAKE_CURRENT_SOURCE_DIR}/e2e/wayland.sh $<TARGET_FILE:zentally>)
  set_tests_properties(e2e_wayland PROPERTIES TIMEOUT 180 LABELS e2e)
else()
  message(WARNING "weston, weston-screenshooter or ImageMagick missing (scripts/install-deps.sh test installs them): Wayland end-to-end test not added")
endif()
