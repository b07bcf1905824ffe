# A one-customer level: the customer walks out before the coins are tapped.
# The walk-out counts the customer and waits ("coins button not pressed
# yet"); the tap pays 30 coins a second later and passes the level.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 2
set field customerNo 1
set field coinNo 20
call close_card
call serve
call after_meal
until log "coins button not pressed yet" 5
expect field customerCount = 1
expect not active LevelPassedPrompt
expect not active LevelFailedPrompt
expect enabled coinsBtn
press coinsBtn
expect not visible coinsBtn
wait 0.9
expect field earnedCoinsInLevel = 0
until field earnedCoinsInLevel = 30 0.2
expect field earnedCoins = 30
expect store TotalCoins = 40
expect text coinCountText "40"
expect active LevelPassedPrompt
expect not active LevelFailedPrompt
expect store LevelCompletedNo = 2
expect log "LevelPassed"
expect logcount "LevelCompleted" = 1
expect sound tada
expect active lp_nextBtn
wait 6
expect logcount "LevelCompleted" = 1
expect errors = 0
