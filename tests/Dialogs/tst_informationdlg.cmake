# The notice must sit on the work area, not the whole screen: one case runs
# again under a private Xvfb whose work area leaves a 40-pixel strip at the
# bottom. The offscreen run skips it.
brenquil_add_xvfb_variant(${TEST_TARGET} SCREEN 1280x1024x24 WORKAREA 0,0,1280,984 ARGS placementOnWorkArea
  MISSING "the work-area case of ${TEST_TARGET} is left out")
