# Levels 1 and 2 from a fresh store, for the recorded mix (tools/mix-report):
# the map opens level 1 through the loading scene, the customer is served
# through the station and pays, the passed card goes on to level 2. The mascot
# and the first customer are tickled, so their giggles are in the mix.
include ../e2e/restaurant/steps.inc

def serve_and_pay
  call serve
  call after_meal
  call close_rating
  press coinsBtn
end

scene MainMenu
frames 2
press Body
wait 0.5
scene MapScene
wait 1
press level1
until scene ServingScene 5
call close_ad

frames 1
call close_ad
expect field levelNo = 1
call close_card
until enabled catPrompt|dogPrompt|raccoonPrompt 10
call tickle
call serve_and_pay
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 1
call close_ad
wait 0.6
press lp_nextBtn

frames 1
call close_ad
expect field levelNo = 2
call close_card
call serve_and_pay
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 2
