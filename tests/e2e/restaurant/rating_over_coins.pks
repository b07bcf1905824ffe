# The rating pop-up comes up over the coins a moment after the first meal. A
# child tapping the coins just then collects them: the card lets the tap
# through until it has stood on the screen for half a second, so no gate opens.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 0
set store TotalCoins 10
set field levelNo 1
set field customerNo 1
set field coinNo 10
call close_card
call serve
call after_meal
until active ratePopUp 3
press coinsBtn
expect not active parentGate
expect store IsRated = 0
wait 1.1
expect field earnedCoinsInLevel = 30
expect store TotalCoins = 40
# Once it has stood still for half a second the card takes its own taps.
expect active ratePopUp
press rateCloseBtn
expect not active ratePopUp
expect not active parentGate
expect errors = 0
