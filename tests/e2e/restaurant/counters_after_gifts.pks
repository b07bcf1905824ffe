# A level starts with its counters at 0 whatever way the child came: level 1
# passed, the gift room, the map, level 4 (two customers) still needs two.
include steps.inc
scene MainMenu
frames 2
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set store LevelCompletedNo 3
set field levelNo 1
set field customerNo 1
set field coinNo 10
call close_card
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
call close_ad
wait 0.6
press lp_giftBtn
until scene GiftScene 2
until enabled levelBtn 3
press levelBtn
until scene MapScene 2
wait 0.52
press level4
expect field customerNo = 2
until scene ServingScene 4
call close_ad
frames 1
expect field customerCount = 0
expect field earnedCoins = 0
expect field earnedCoinsInLevel = 0
call close_card
call serve
call after_meal
press coinsBtn
# The walk-out and the payment have both happened: the second customer comes.
until logcount "moveInCharacter" = 3 8
expect field customerCount = 1
expect field earnedCoinsInLevel = 30
expect not active LevelPassedPrompt
expect not active LevelFailedPrompt
expect errors = 0
