# "Today" and the held date-times must not depend on the machine's zone.
set_tests_properties(datetime/${TEST_TARGET} PROPERTIES ENVIRONMENT "${BRENQUIL_TEST_ENV};TZ=Europe/Berlin")
