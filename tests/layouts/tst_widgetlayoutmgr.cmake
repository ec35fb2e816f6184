# One test writes the custom-layout file beside the binary, which the split-type
# picker and layout editor tests use too.
get_target_property(_layout_test ${TEST_TARGET} BRENQUIL_TEST_NAME)
set_tests_properties(${_layout_test} PROPERTIES RESOURCE_LOCK custom_layout_file)
