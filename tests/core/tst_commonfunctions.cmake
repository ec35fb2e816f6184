# Extra screens (and none at all) are set up in-process through Qt's platform
# interface, so the multi-screen cases run on the offscreen platform.
target_link_libraries(${TEST_TARGET} PRIVATE Qt5::GuiPrivate)
