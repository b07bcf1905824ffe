# The extra-coins button plays a rewarded video; it stays blocked for 7 s
# after each press. A watched video adds 30 coins to the purse once, and
# nothing to the level's coins.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 1
set field customerNo 1
set field coinNo 10
call close_card
expect enabled ExtraCoinsBtn
press ExtraCoinsBtn
expect not enabled ExtraCoinsBtn
until ad rewarded 2
until not ad rewarded 8
frames 2
expect store TotalCoins = 40
expect text coinCountText "40"
expect field reward = false
expect field earnedCoinsInLevel = 0
expect field earnedCoins = 0
wait 1
expect store TotalCoins = 40
expect not enabled ExtraCoinsBtn
until enabled ExtraCoinsBtn 1
press ExtraCoinsBtn
until ad rewarded 2
press adSkipBtn
frames 3
expect store TotalCoins = 40
expect errors = 0
