# The notice must sit on the work area, not the whole screen: one case runs
# again under a private Xvfb whose work area leaves a 40-pixel strip at the
# bottom. The offscreen run skips it.
find_program(BRENQUIL_XVFB Xvfb)
find_program(BRENQUIL_XPROP xprop)
if(BRENQUIL_XVFB AND BRENQUIL_XPROP)
  get_target_property(_name ${TEST_TARGET} BRENQUIL_TEST_NAME)
  add_test(NAME ${_name}_xcb
    COMMAND bash ${PROJECT_SOURCE_DIR}/tests/support/run-with-xvfb.sh 1280x1024x24 0,0,1280,984
            $<TARGET_FILE:${TEST_TARGET}> placementOnWorkArea)
  set(_env ${BRENQUIL_TEST_ENV})
  list(FILTER _env EXCLUDE REGEX "^QT_QPA_PLATFORM=")
  list(APPEND _env QT_QPA_PLATFORM=xcb)
  set_tests_properties(${_name}_xcb PROPERTIES
    ENVIRONMENT "${_env}" TIMEOUT 300 LABELS xvfb)
else()
  message(STATUS "Xvfb or xprop not found: the work-area case of ${TEST_TARGET} is left out")
endif()
