# Written by scripts.py; edit it there.
# Two customers; the first one's coins are tapped during its walk-out. The
# second customer comes 0.5 s after that walk-out has ended, not earlier, and
# two paying customers pass the level.
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 4
set field customerNo 2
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
until active LevelPassedPrompt 6
expect field customerCount = 2
expect field earnedCoinsInLevel = 60
expect store LevelCompletedNo = 4
expect logcount "LevelCompleted" = 1
expect errors = 0
