# Written by scripts.py; edit it there.
# One customer can pay at most 30 coins, so a coin target of 40 fails: the
# failed card with "lf_CoinsNotEnough", the restaurant reset once more, and
# the failed-level ad (static first). Replaying fails again with the video ad.
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 4
set field customerNo 1
set field coinNo 40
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
press coinsBtn
until active LevelFailedPrompt 6
expect log "LevelFailed"
expect visible lf_CoinsNotEnough
expect not visible lf_TimeOver
expect not active LevelPassedPrompt
expect field failedAdCount1 = 1
expect log "test ad shown: static"
expect store LevelCompletedNo = 0
expect store TotalCoins = 40
expect not active timeMeter
expect scale circlePizza 0 0
expect scale starPizza 0 0
expect not visible catPrompt
expect pos referencePopUp 0 6
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lf_replayBtn
frames 1
expect field customerCount = 0
expect field earnedCoinsInLevel = 0
expect field levelNo = 4
expect field customerNo = 2
expect field coinNo = 40
set field customerNo 1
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
press coinsBtn
until active LevelFailedPrompt 6
expect field failedAdCount1 = 2
expect errors = 0
