add_executable(tempstore_child ${CMAKE_CURRENT_SOURCE_DIR}/core/tempstore_child.cpp)
target_link_libraries(tempstore_child PRIVATE Brenquil::Brenquil)
set_target_properties(tempstore_child PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/core)
add_dependencies(${TEST_TARGET} tempstore_child)
