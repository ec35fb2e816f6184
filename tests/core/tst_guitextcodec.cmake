# The load-time codec follows the environment: run once more under the C locale.
brenquil_add_test_variant(${TEST_TARGET} lang_c "LANG=C")
