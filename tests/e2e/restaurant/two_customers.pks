# Two customers; the first one's coins are tapped during its walk-out. The
# second customer comes 0.5 s after that walk-out has ended, not earlier, and
# two paying customers pass the level.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 4
set field customerNo 2
set field coinNo 40
call close_card
call serve
call after_meal
wait 1.7
expect field customerCount = 0
press coinsBtn
wait 1.1
expect field earnedCoinsInLevel = 30
expect logcount "moveInCharacter" = 1
until field customerCount = 1 3
wait 0.45
expect logcount "moveInCharacter" = 1
wait 0.1
expect logcount "moveInCharacter" = 2
expect not active LevelPassedPrompt
call serve
call after_meal
press coinsBtn
until active LevelPassedPrompt 6
expect field customerCount = 2
expect field earnedCoinsInLevel = 60
expect store LevelCompletedNo = 4
expect logcount "LevelCompleted" = 1
expect errors = 0
