# On a 4:3 tablet the design area is scaled evenly and the corner buttons keep
# the window's corners: a press where a button is drawn reaches it.
# 1024 x 768 is 80 px a unit; the design area runs from y 96 to 672.
set size 1024 768
scene MainMenu
frames 1
# The speaker sits 0.65 units from the top and the right of the window, as at 16:9.
expect onscreen soundBtn 964 52 1
press soundBtn
expect store SoundOn = 0
expect visible soundOffIcon
# The play button stays in the design area, in the window's middle.
expect onscreen playBtn 576 468 1
# In the kitchen the pause button keeps the top left corner.
scene CreatingElements
until enabled yesBtn 2
expect onscreen pauseBtn 29 29 1
press pauseBtn
until active pauseCard 2
expect timescale 0
press pauseContinueBtn
until not active pauseCard 2
expect not timescale 0
# A long phone: the map's home button keeps the top left corner and works.
set size 2340 1080
scene MapScene
frames 1
expect onscreen menuBtn 120 120 1
expect onscreen giftBtn 2220 120 1
press menuBtn
until scene MainMenu 2
expect not overlap
