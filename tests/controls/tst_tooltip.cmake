# Extra screens are added in-process through Qt's platform interface, so the
# multi-screen placement runs on the offscreen platform.
target_link_libraries(${TEST_TARGET} PRIVATE Qt5::GuiPrivate)
