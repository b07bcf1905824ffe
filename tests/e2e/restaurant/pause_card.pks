# The pause button stops the customer's patience and the sound, the card's
# continue gives back the time scale the level had, and the card's map and
# home leave as the level's own exits do: counters cleared, no coins paid.
# The back key (Escape) opens the same card.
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
until field servedTime < 0.5 30
expect not active pauseCard
press pauseBtn
expect active pauseCard
expect not active pauseBtn
expect timescale 0
expect field servedTime > 0.49
screenshot pause-restaurant.png
wait 10
# Nothing under the card moves on: the patience bar stands where it was.
expect field servedTime > 0.49
expect not log "TimesOver"
press pauseContinueBtn
expect not active pauseCard
expect active pauseBtn
expect timescale 4
until field servedTime < 0.45 3
# The back key opens the card, and a second press goes on playing.
back
expect active pauseCard
expect timescale 0
back
expect not active pauseCard
expect timescale 4
# Leaving for the map clears the level's counters and pays nothing.
set field earnedCoinsInLevel 7
set field customerCount 1
back
press pauseMapBtn
until scene MapScene 2
expect timescale 4
set timescale 1
expect field earnedCoinsInLevel = 0
expect field customerCount = 0
expect store TotalCoins = 10
expect log "showMap"
# And home from the card does the same.
scene ServingScene
set field levelNo 4
set field customerNo 2
call close_card
set field earnedCoinsInLevel 5
press pauseBtn
press pauseHomeBtn
until scene MainMenu 2
expect timescale 1
expect field earnedCoinsInLevel = 0
expect store TotalCoins = 10
expect log "goingToMenu"
expect errors = 0
