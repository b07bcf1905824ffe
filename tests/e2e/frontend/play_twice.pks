# Play pressed twice within half a second loads the kitchen once. Until the
# kitchen exists its load fails with one logged error and the menu stays.
scene MainMenu
allow-errors
wait 1.05
press playBtn
expect not enabled playBtn
press playBtn
wait 0.3
expect scene MainMenu
expect logcount "cannot load scene 'CreatingElements'" = 0
wait 0.3
expect logcount "cannot load scene 'CreatingElements'" = 1
wait 1
expect logcount "cannot load scene 'CreatingElements'" = 1
expect errors = 1
expect scene MainMenu
