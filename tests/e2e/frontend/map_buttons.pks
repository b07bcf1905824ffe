# The map's menu and gift buttons leave after half a second of game time
# (a quarter of a second at the map's time scale of 2).
scene MapScene
allow-errors
frames 1
expect sound music
press giftBtn
wait 0.15
expect logcount "cannot load scene 'GiftScene'" = 0
wait 0.2
expect logcount "cannot load scene 'GiftScene'" = 1
expect scene MapScene
press menuBtn
wait 0.15
expect scene MapScene
wait 0.2
expect scene MainMenu
expect timescale 1
