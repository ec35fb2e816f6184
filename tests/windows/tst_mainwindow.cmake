# The close-request test delivers a close from the window system, which needs
# Qt's platform interface (QWindowSystemInterface).
target_link_libraries(${TEST_TARGET} PRIVATE Qt5::GuiPrivate)
