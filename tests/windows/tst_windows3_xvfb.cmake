# Main windows, full screen, the about menu and docks on a private Xvfb of
# 1920x1080 whose work area leaves a 40-pixel strip at the bottom, no window
# manager. The close case talks to the server over xcb itself, as a window
# manager would. The offscreen run of this binary skips everything.
find_package(X11)
if(X11_xcb_FOUND)
  target_link_libraries(${TEST_TARGET} PRIVATE X11::xcb)
  target_compile_definitions(${TEST_TARGET} PRIVATE BRENQUIL_HAVE_XCB)
else()
  message(STATUS "xcb headers not found: the close-request case of ${TEST_TARGET} is skipped")
endif()
find_program(BRENQUIL_XVFB Xvfb)
find_program(BRENQUIL_XPROP xprop)
if(BRENQUIL_XVFB AND BRENQUIL_XPROP)
  get_target_property(_name ${TEST_TARGET} BRENQUIL_TEST_NAME)
  add_test(NAME ${_name}_xcb
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/run-with-xvfb.sh 1920x1080x24 0,0,1920,1040
            $<TARGET_FILE:${TEST_TARGET}>)
  set(_env ${BRENQUIL_TEST_ENV})
  list(FILTER _env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
  list(APPEND _env QT_QPA_PLATFORM=xcb)
  set_tests_properties(${_name}_xcb PROPERTIES
    ENVIRONMENT "${_env}" TIMEOUT 300 LABELS xvfb RESOURCE_LOCK xvfb_workarea)
else()
  message(STATUS "Xvfb or xprop not found: the X11 cases of ${TEST_TARGET} are left out")
endif()
