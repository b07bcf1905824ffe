# The gifts button on the passed card opens the gift room half a second
# later; until then the card stays, and the level's counters are kept.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 1
set field customerNo 1
set field coinNo 10
call close_card
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
wait 0.6
press lp_giftBtn
wait 0.4
expect scene ServingScene
expect active LevelPassedPrompt
wait 0.2
expect scene GiftScene
expect errors = 0
expect field customerCount = 1
expect field earnedCoinsInLevel = 30
