# Rereads the custom-layout file beside the binary.
get_target_property(_layout_test ${TEST_TARGET} BRENQUIL_TEST_NAME)
set_tests_properties(${_layout_test} PROPERTIES RESOURCE_LOCK custom_layout_file)
