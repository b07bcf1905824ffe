# Written by scripts.py; edit it there.
# A one-customer level: the customer walks out before the coins are tapped.
# The walk-out counts the customer and waits ("coins button not pressed
# yet"); the tap pays 30 coins a second later and passes the level.
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 2
set field customerNo 1
set field coinNo 20
until enabled closeTargetBtn 5
press closeTargetBtn
# - serve the customer at the counter -
until enabled catPrompt|dogPrompt|raccoonPrompt 10
if enabled catPrompt
  press catPrompt
else
  if enabled dogPrompt
    press dogPrompt
  else
    press raccoonPrompt
  end
end
until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
until enabled ketchupIcon 2
press ketchupIcon
until offered prepRect 6
frames 1
rub prepRect circlePizza|kittyPizza|heartPizza|starPizza 5
until enabled cheeseIcon 2
press cheeseIcon
until enabled pepperoniIcon 8
press pepperoniIcon
press circlePizza|kittyPizza|heartPizza|starPizza
press onionIcon
press circlePizza|kittyPizza|heartPizza|starPizza
press oliveIcon
press circlePizza|kittyPizza|heartPizza|starPizza
if field pizzaFlavor = tomato
  press tomatoIcon
else
  if field pizzaFlavor = mushroom
    press mushroomIcon
  else
    press capsicumIcon
  end
end
press circlePizza|kittyPizza|heartPizza|starPizza
until enabled donePreparingBtn 1
press donePreparingBtn
until offered circlePizza|kittyPizza|heartPizza|starPizza 12
frames 1
drag circlePizza|kittyPizza|heartPizza|starPizza eatingRect 0.5
# - the meal ends: coins on the counter -
until visible coinsBtn 15
until log "coins button not pressed yet" 5
expect field customerCount = 1
expect not active LevelPassedPrompt
expect not active LevelFailedPrompt
expect enabled coinsBtn
press coinsBtn
expect not visible coinsBtn
wait 0.9
expect field earnedCoinsInLevel = 0
until field earnedCoinsInLevel = 30 0.2
expect field earnedCoins = 30
expect store TotalCoins = 40
expect text coinCountText "40"
expect active LevelPassedPrompt
expect not active LevelFailedPrompt
expect store LevelCompletedNo = 2
expect log "LevelPassed"
expect logcount "LevelCompleted" = 1
expect sound tada
expect active lp_nextBtn
wait 6
expect logcount "LevelCompleted" = 1
expect errors = 0
