# Level 1 from the map, for ./bench frames: the one customer served through
# the station and paid, up to the level-passed card.
include ../../tests/e2e/restaurant/steps.inc

# One customer served, the rating pop-up closed and the coins tapped.
def serve_and_pay
  call serve
  call after_meal
  call close_rating
  press coinsBtn
end

scene MainMenu
frames 2
expect store LevelCompletedNo = 0
expect store HintShown = 0
scene MapScene
wait 1
press level1
until scene ServingScene 5
call close_ad

# === level 1: 1 customer(s), 10 coins ===
frames 1
call close_ad
expect field levelNo = 1
expect field customerNo = 1
expect field coinNo = 10
call close_card
repeat 1
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 1
expect field earnedCoinsInLevel >= 10
call close_ad
press lp_nextBtn

