# A first start creates three progress keys, not "IsRated" (the restaurant
# makes that one) and not "SoundOn" (sound is on until turned off); a later
# visit of the menu keeps whatever is stored.
scene MainMenu
frames 1
expect store TotalCoins = 10
expect store LevelCompletedNo = 0
expect store HintShown = 0
expect stored HintShown
expect not stored IsRated
expect not stored SoundOn
set store TotalCoins 55
set store LevelCompletedNo 4
set store HintShown 1
scene MainMenu
frames 1
expect store TotalCoins = 55
expect store LevelCompletedNo = 4
expect store HintShown = 1
expect not stored IsRated
