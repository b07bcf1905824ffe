# Held upright, the screen shows a phone turning on its side and the game
# stands still: no game time passes and the sound waits. Turned back, both go
# on as they were: the menu's time scale of 1, the kitchen's of 2.
scene MainMenu
frames 2
expect not active turnScreen
expect timescale 1
set size 1080 2340
frames 2
expect active turnScreen
expect visible turnPhone
expect timescale 0
dump
# The phone turns by real time, while the game's time stands still.
wait 1
expect not rot turnPhone 0
expect timescale 0
# Every touch goes to the picture: the play button underneath does nothing.
press turnShade
expect scene MainMenu
screenshot build/dev/upright-menu.png
set size 2340 1080
frames 2
expect not active turnScreen
expect timescale 1
until enabled playBtn 3
press playBtn
until scene CreatingElements 3
# The kitchen runs at time scale 2 and its pause stays its own.
frames 2
expect timescale 2
set size 768 1024
frames 2
expect active turnScreen
expect timescale 0
set size 1024 768
frames 2
expect not active turnScreen
expect timescale 2
expect errors = 0
