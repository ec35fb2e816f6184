# The X11 selection paste (middle click) and X11's own clipboard key bindings
# need a real X server: the clipboard tests run once more under Xvfb (no window
# manager). Left out where xvfb-run is missing. No session bus and no GL: the
# platform's D-Bus and GLX helpers would only leave their own leaks at exit.
find_program(BRENQUIL_XVFB_RUN xvfb-run)
if(BRENQUIL_XVFB_RUN)
  get_target_property(_name ${TEST_TARGET} BRENQUIL_TEST_NAME)
  add_test(NAME ${_name}_xcb
    COMMAND ${BRENQUIL_XVFB_RUN} -a -s "-screen 0 1280x1024x24" $<TARGET_FILE:${TEST_TARGET}>
            clipboardIntoPassword copyAndCutKeys)
  set(_env ${BRENQUIL_TEST_ENV})
  list(FILTER _env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
  list(APPEND _env QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none DBUS_SESSION_BUS_ADDRESS=disabled:)
  set_tests_properties(${_name}_xcb PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
endif()
