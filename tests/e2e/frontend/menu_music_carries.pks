# One menu tune from the menu through the kitchen's question to the map and
# back: it goes on from where it was instead of starting again, and stops
# when the kitchen's work begins.
scene MainMenu
wait 1.05
expect sound music
press playBtn
until scene CreatingElements 3
frames 1
expect sound music
until enabled noBtn 2
press noBtn
until scene MapScene 1
frames 1
expect sound music
press menuBtn
until scene MainMenu 2
frames 1
expect sound music
wait 1.05
press playBtn
until scene CreatingElements 3
until enabled yesBtn 2
press yesBtn
frames 2
expect not active music
expect errors = 0
