# The edits open on today's date, which must not depend on the machine's zone.
set_tests_properties(datetime/${TEST_TARGET} PROPERTIES ENVIRONMENT "${BRENQUIL_TEST_ENV};TZ=Europe/Berlin")
