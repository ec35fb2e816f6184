# Maximise against full screen and the task-bar clamp need a screen whose
# available area is smaller than the whole: a private Xvfb of 1920x1080 with a
# work area that leaves a 40-pixel strip at the bottom, no window manager.
# The offscreen run of this binary skips everything.
brenquil_add_xvfb_variant(${TEST_TARGET} SCREEN 1920x1080x24 WORKAREA 0,0,1920,1040 LOCK xvfb_workarea
  MISSING "the work-area tests of ${TEST_TARGET} are left out")
