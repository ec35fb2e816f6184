# Main windows, full screen, the about menu and docks on a private Xvfb of
# 1920x1080 whose work area leaves a 40-pixel strip at the bottom, no window
# manager. The close case talks to the server over xcb itself, as a window
# manager would. The offscreen run of this binary skips everything.
find_package(X11)
if(X11_xcb_FOUND)
  target_link_libraries(${TEST_TARGET} PRIVATE X11::xcb)
  target_compile_definitions(${TEST_TARGET} PRIVATE BRENQUIL_HAVE_XCB)
else()
  message(STATUS "xcb headers not found: the close-request case of ${TEST_TARGET} is skipped")
endif()
brenquil_add_xvfb_variant(${TEST_TARGET} SCREEN 1920x1080x24 WORKAREA 0,0,1920,1040 LOCK xvfb_workarea
  MISSING "the X11 cases of ${TEST_TARGET} are left out")
