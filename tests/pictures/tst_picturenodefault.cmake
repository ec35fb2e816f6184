# Tiles load their default picture beside the executable; the other picture
# tests write one there. This one runs from a folder without it.
set_target_properties(${TEST_TARGET} PROPERTIES
  RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/pictures/nodefault)
