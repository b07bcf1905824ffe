# Levels 1 to 13 in a row from a fresh store, the way a child plays them: the
# map opens level 1 through the loading scene, every customer is served
# through the station and pays, every passed card goes on with its next-level
# button. The first pizza has the guides; the rating pop-up comes after every
# meal and is closed; every ad is closed. Ends with "LevelCompletedNo" 13.
include steps.inc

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
wait 0.6
press lp_nextBtn

# === level 2: 1 customer(s), 20 coins ===
frames 1
call close_ad
expect field levelNo = 2
expect field customerNo = 1
expect field coinNo = 20
call close_card
repeat 1
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 2
expect field earnedCoinsInLevel >= 20
call close_ad
wait 0.6
press lp_nextBtn

# === level 3: 1 customer(s), 30 coins ===
frames 1
call close_ad
expect field levelNo = 3
expect field customerNo = 1
expect field coinNo = 30
call close_card
repeat 1
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 3
expect field earnedCoinsInLevel >= 30
call close_ad
wait 0.6
press lp_nextBtn

# === level 4: 2 customer(s), 40 coins ===
frames 1
call close_ad
expect field levelNo = 4
expect field customerNo = 2
expect field coinNo = 40
call close_card
repeat 2
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 4
expect field earnedCoinsInLevel >= 40
call close_ad
wait 0.6
press lp_nextBtn

# === level 5: 2 customer(s), 50 coins ===
frames 1
call close_ad
expect field levelNo = 5
expect field customerNo = 2
expect field coinNo = 50
call close_card
repeat 2
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 5
expect field earnedCoinsInLevel >= 50
call close_ad
wait 0.6
press lp_nextBtn

# === level 6: 2 customer(s), 60 coins ===
frames 1
call close_ad
expect field levelNo = 6
expect field customerNo = 2
expect field coinNo = 60
call close_card
repeat 2
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 6
expect field earnedCoinsInLevel >= 60
call close_ad
wait 0.6
press lp_nextBtn

# === level 7: 3 customer(s), 70 coins ===
frames 1
call close_ad
expect field levelNo = 7
expect field customerNo = 3
expect field coinNo = 70
call close_card
repeat 3
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 7
expect field earnedCoinsInLevel >= 70
call close_ad
wait 0.6
press lp_nextBtn

# === level 8: 3 customer(s), 80 coins ===
frames 1
call close_ad
expect field levelNo = 8
expect field customerNo = 3
expect field coinNo = 80
call close_card
repeat 3
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 8
expect field earnedCoinsInLevel >= 80
call close_ad
wait 0.6
press lp_nextBtn

# === level 9: 3 customer(s), 90 coins ===
frames 1
call close_ad
expect field levelNo = 9
expect field customerNo = 3
expect field coinNo = 90
call close_card
repeat 3
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 9
expect field earnedCoinsInLevel >= 90
call close_ad
wait 0.6
press lp_nextBtn

# === level 10: 4 customer(s), 100 coins ===
frames 1
call close_ad
expect field levelNo = 10
expect field customerNo = 4
expect field coinNo = 100
call close_card
repeat 4
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 10
expect field earnedCoinsInLevel >= 100
call close_ad
wait 0.6
press lp_nextBtn

# === level 11: 4 customer(s), 110 coins ===
frames 1
call close_ad
expect field levelNo = 11
expect field customerNo = 4
expect field coinNo = 110
call close_card
repeat 4
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 11
expect field earnedCoinsInLevel >= 110
call close_ad
wait 0.6
press lp_nextBtn

# === level 12: 4 customer(s), 120 coins ===
frames 1
call close_ad
expect field levelNo = 12
expect field customerNo = 4
expect field coinNo = 120
call close_card
repeat 4
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 12
expect field earnedCoinsInLevel >= 120
call close_ad
wait 0.6
press lp_nextBtn

# === level 13: 5 customer(s), 130 coins ===
frames 1
call close_ad
expect field levelNo = 13
expect field customerNo = 5
expect field coinNo = 130
call close_card
repeat 5
  call serve_and_pay
end
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 13
expect field earnedCoinsInLevel >= 130
call close_ad
expect not active lp_nextBtn
expect store LevelCompletedNo = 13
expect errors = 0
