# The Caps Lock state is read from a real X server: once more under Xvfb, with
# xdotool pressing the key. Left out where either is missing.
find_program(BRENQUIL_XVFB_RUN xvfb-run)
find_program(BRENQUIL_XDOTOOL xdotool)
if(BRENQUIL_XVFB_RUN AND BRENQUIL_XDOTOOL)
  get_target_property(_name ${TEST_TARGET} BRENQUIL_TEST_NAME)
  add_test(NAME ${_name}_xvfb
    COMMAND ${BRENQUIL_XVFB_RUN} -a -s "-screen 0 640x480x24" $<TARGET_FILE:${TEST_TARGET}> capsOnX11 capsOn)
  set(_env ${BRENQUIL_TEST_ENV})
  list(FILTER _env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
  list(APPEND _env QT_QPA_PLATFORM=xcb)
  set_tests_properties(${_name}_xvfb PROPERTIES ENVIRONMENT "${_env}" TIMEOUT 300)
endif()
