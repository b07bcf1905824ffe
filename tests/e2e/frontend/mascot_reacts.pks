# The mascot touched for fun giggles in that frame and squishes, again and
# again; the menu stays as it was (no scene change, play still offered), and
# play then goes to the kitchen as ever.
scene MainMenu
until enabled playBtn 5
press Body
expect answered giggle_s
expect sound Body
wait 0.1
expect not scale Body 1.15 1.15 0.005
# A second touch mid-squish starts it over from the mascot's own size.
press Body
expect answered giggle_s
until scale Body 1.15 1.15 0.0001 1
expect scene MainMenu
expect enabled playBtn
expect pulsing playBtn
wait 1
expect scene MainMenu
press playBtn
until scene CreatingElements 3
expect errors = 0
