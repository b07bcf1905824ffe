# One customer can pay at most 30 coins, so a coin target of 40 fails: the
# failed card with "lf_CoinsNotEnough", the restaurant reset once more, and
# the failed-level ad (static first). Replaying fails again with the video ad.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 4
set field customerNo 1
set field coinNo 40
call close_card
call serve
call after_meal
press coinsBtn
until active LevelFailedPrompt 6
expect log "LevelFailed"
expect visible lf_CoinsNotEnough
expect not visible lf_TimeOver
expect not active LevelPassedPrompt
expect field failedAdCount1 = 1
expect log "test ad shown: static"
expect store LevelCompletedNo = 0
expect store TotalCoins = 40
expect not active timeMeter
expect scale circlePizza 0 0
expect scale starPizza 0 0
expect not visible catPrompt
expect pos referencePopUp 0 6
call close_ad
wait 0.6
press lf_replayBtn
frames 1
expect field customerCount = 0
expect field earnedCoinsInLevel = 0
expect field levelNo = 4
expect field customerNo = 2
expect field coinNo = 40
set field customerNo 1
call close_card
call serve
call after_meal
press coinsBtn
until active LevelFailedPrompt 6
expect field failedAdCount1 = 2
expect errors = 0
