# The gift room's menu button leads to the main menu half a second later; a
# skipped video pays nothing; a fresh visit starts with every chest closed.
scene GiftScene
set store TotalCoins 40
frames 1
press ExtraCoinsBtn
until ad rewarded 2
press adSkipBtn
frames 3
expect field reward = false
expect store TotalCoins = 40
until enabled chest6 2
press chest6
until enabled closeBtn 1.5
press closeBtn
until enabled menuBtn 2
expect not enabled chest6
scene GiftScene
until enabled chest6 2
expect visible chest6
expect text coinCount "15"
press menuBtn
expect not enabled chest1
wait 0.4
expect scene GiftScene
wait 0.2
expect scene MainMenu
expect errors = 0
