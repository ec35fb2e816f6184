# The confirm cases include a time in Berlin's daylight-saving gap, and "today"
# must not depend on the machine's zone.
set_tests_properties(datetime/${TEST_TARGET} PROPERTIES ENVIRONMENT "${BRENQUIL_TEST_ENV};TZ=Europe/Berlin")
