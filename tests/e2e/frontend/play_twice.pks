# Play pressed twice within half a second loads the kitchen once, half a
# second after the first press, with no error.
scene MainMenu
wait 1.05
press playBtn
expect not enabled playBtn
press playBtn
wait 0.3
expect scene MainMenu
expect logcount "scene CreatingElements" = 0
wait 0.3
expect scene CreatingElements
expect logcount "scene CreatingElements" = 1
wait 1
expect logcount "scene CreatingElements" = 1
expect logcount "cannot load scene" = 0
expect errors = 0
expect scene CreatingElements
