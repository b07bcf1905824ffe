# Nobody serves the customer: after 120 s it walks out, the camera comes back
# from the station, the failed card says time over, and the failed-level ads
# alternate: static first, video on the next failure.
include steps.inc
scene MainMenu
frames 2
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 4
set field customerNo 2
set field coinNo 40
call close_card
until enabled catPrompt|dogPrompt|raccoonPrompt 10
call press_bubble

until pos sceneCamera -15 0 -10 0.01 1
set timescale 4
wait 24.5
expect volume tick_s 0
wait 0.6
expect volume tick_s 0.5
until log "TimesOver: True" 6
set timescale 1
expect field timePass = false
expect pos sceneCamera 0 0 -10
expect not active timeMeter
expect field failedAdCount1 = 1
expect log "test ad shown: static"
expect volume tick_s 0
call close_ad
until active LevelFailedPrompt 4
expect visible lf_TimeOver
expect not visible lf_CoinsNotEnough
expect not active LevelPassedPrompt
expect pos cat -6.9 1.27 0
expect pos dog -6.9 1.27 0
expect pos raccoon -6.9 1 0
expect logcount "TimesOver" = 1
expect logcount "moveInCharacter" = 1

# A second time-out in the same run shows the video interstitial.
wait 0.6
press lf_replayBtn
frames 1
call close_card
until enabled catPrompt|dogPrompt|raccoonPrompt 10
set timescale 4
until logcount "TimesOver" = 2 32
set timescale 1
expect logcount "TimesOver" = 2
expect field failedAdCount1 = 2
expect log "test ad shown: video"
call close_ad
until active LevelFailedPrompt 4
expect visible lf_TimeOver
expect errors = 0
