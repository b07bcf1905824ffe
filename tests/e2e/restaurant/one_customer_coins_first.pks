# A one-customer level: the coins are tapped as soon as they lie on the
# counter. They are paid a second later, but only the end of the walk-out
# counts the customer and passes the level.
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
wait 1.1
expect field earnedCoinsInLevel = 30
expect store TotalCoins = 40
expect field customerCount = 0
expect not active LevelPassedPrompt
until active LevelPassedPrompt 5
expect field customerCount = 1
expect store LevelCompletedNo = 1
expect logcount "LevelCompleted" = 1
expect not log "coins button not pressed yet"
expect errors = 0
