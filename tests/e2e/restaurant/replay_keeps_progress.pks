# Replaying an old level keeps the progress: level 2 passed after level 5
# leaves 5 stored, next level goes on to 6 and the map keeps levels 1-6 open.
include steps.inc
scene MainMenu
frames 2
scene ServingScene
set store HintShown 1
set store IsRated 1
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
call close_ad
wait 0.6
press lp_mapBtn
until scene MapScene 2
frames 1
expect not visible lock1
expect not visible lock6
expect visible levelFace6
expect visible lock7
expect not visible levelFace7

# Level 2 again, then its next level: the one after the highest passed.
scene ServingScene
set field levelNo 2
set field customerNo 1
set field coinNo 20
call close_card
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 5
call close_ad
wait 0.6
press lp_nextBtn
frames 1
expect field levelNo = 6
expect field customerNo = 2
expect field coinNo = 60

# Passing a higher level still raises it.
set field levelNo 7
set field customerNo 1
set field coinNo 10
call close_card
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 7
call close_ad

# A damaged stored value is replaced by the level passed.
wait 0.6
press lp_replayBtn
frames 1
set store LevelCompletedNo 99
set field levelNo 3
set field customerNo 1
set field coinNo 10
call close_card
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 3
call close_ad

expect errors = 0
