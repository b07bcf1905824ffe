# data: tests/data
# A tap on a button calls its method, for a world button under a moved and
# zoomed camera and for an interface button placed in design coordinates.
scene harness_basic
expect enabled bigButton
# Right after the scene loads: the harness shows a frame first, so the
# scripts have started and see the whole press.
press bigButton
expect log "FixtureCounter big: down"
expect log "FixtureCounter big: Count 1"
press uiButton
expect log "FixtureCounter ui: Count 1"
press bigButton
expect logcount "FixtureCounter big: Count" = 2
# Alternatives: the first active one that can be touched is used.
press ghost|uiButton
expect log "FixtureCounter ui: Count 2"
