# Replay and next level: replaying level 13 gives 5 customers and 130 coins;
# passing level 2 after 5 keeps 5 and the next level is 6; next level from a
# stored 12 is level 13; an ad after every second passed level and on every
# third next-level press; no next-level button after level 13.
include steps.inc
scene MainMenu
frames 2
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 13
set field customerNo 1
set field coinNo 999
call close_card
call serve
call after_meal
press coinsBtn
until active LevelFailedPrompt 6
call close_ad
wait 0.6
press lf_replayBtn
frames 1
expect field levelNo = 13
expect field customerNo = 5
expect field coinNo = 130

# Level 2 passed while level 5 was the last one passed: 5 stays.
set store LevelCompletedNo 5
set field levelNo 2
set field customerNo 1
set field coinNo 20
call close_card
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 5
expect field completeAdCount = 1
expect logcount "test ad shown" = 1
wait 0.6
press lp_nextBtn
frames 1
expect field levelNo = 6
expect field customerNo = 2
expect field coinNo = 60
expect field adCount = 1
set field customerNo 1
set field coinNo 30

# The second pass of the run shows the static interstitial.
call close_card
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
expect field completeAdCount1 = 1
expect logcount "test ad shown: static" = 2
call close_ad
set store LevelCompletedNo 12
wait 0.6
press lp_nextBtn
frames 1
expect field levelNo = 13
expect field customerNo = 5
expect field coinNo = 130
expect logcount "test ad shown" = 2

# Level 13 passed (one customer and 10 coins, for speed): no next level on its card.
set field customerNo 1
set field coinNo 10
call close_card
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 13
expect not active lp_nextBtn
expect active lp_replayBtn
expect logcount "test ad shown" = 2

# The third next-level press of the run shows the static interstitial.
wait 0.6
press lp_replayBtn
frames 1
set store LevelCompletedNo 4
set field levelNo 5
set field customerNo 1
set field coinNo 10
call close_card
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
expect field completeAdCount1 = 2
expect log "test ad shown: video"
call close_ad
wait 0.6
press lp_nextBtn
expect field adCount = 3
expect field adCount1 = 1
expect logcount "test ad shown: static" = 3
frames 1
expect field levelNo = 6
expect field customerNo = 2
expect field coinNo = 60
expect errors = 0
