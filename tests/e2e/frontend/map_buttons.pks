# The map's menu and gift buttons leave after half a second of game time
# (a quarter of a second at the map's time scale of 2).
scene MapScene
frames 1
expect sound music
press giftBtn
wait 0.15
expect scene MapScene
wait 0.2
expect scene GiftScene
expect errors = 0
# Back from the gift room by its map button, once its buttons come on.
until enabled levelBtn 2
press levelBtn
until scene MapScene 1
press menuBtn
wait 0.15
expect scene MapScene
wait 0.2
expect scene MainMenu
