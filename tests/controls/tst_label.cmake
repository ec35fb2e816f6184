# Finished lines are drawn from a cache: on a screen of twice the density it
# must hold device pixels, or the lines change when the stroke ends.
get_target_property(_name ${TEST_TARGET} BRENQUIL_TEST_NAME)
add_test(NAME ${_name}_scaled COMMAND ${TEST_TARGET} finishedLinesKeepTheirPicture)
set_tests_properties(${_name}_scaled PROPERTIES ENVIRONMENT "${BRENQUIL_TEST_ENV};QT_SCALE_FACTOR=2" TIMEOUT 300)
