# Written by scripts.py; edit it there.
# Replay and next level: replaying level 13 gives 5 customers and 130 coins;
# passing level 2 after 5 stores 2 and the next level is 3; next level from a
# stored 12 is level 13; an ad after every second passed level and on every
# third next-level press; no next-level button after level 13.
scene MainMenu
frames 2
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 13
set field customerNo 1
set field coinNo 999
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
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lf_replayBtn
frames 1
expect field levelNo = 13
expect field customerNo = 5
expect field coinNo = 130

# Level 2 passed while level 5 was the last one passed: 2 is stored.
set store LevelCompletedNo 5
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
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 2
expect field completeAdCount = 1
expect logcount "test ad shown" = 1
press lp_nextBtn
frames 1
expect field levelNo = 3
expect field customerNo = 1
expect field coinNo = 30
expect field adCount = 1

# The second pass of the run shows the static interstitial.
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
until active LevelPassedPrompt 6
expect field completeAdCount1 = 1
expect logcount "test ad shown: static" = 2
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
set store LevelCompletedNo 12
press lp_nextBtn
frames 1
expect field levelNo = 13
expect field customerNo = 5
expect field coinNo = 130
expect logcount "test ad shown" = 2

# Level 13 passed (one customer and 10 coins, for speed): no next level on its card.
set field customerNo 1
set field coinNo 10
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
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 13
expect not active lp_nextBtn
expect active lp_replayBtn
expect logcount "test ad shown" = 2

# The third next-level press of the run shows the static interstitial.
press lp_replayBtn
frames 1
set field levelNo 5
set field customerNo 1
set field coinNo 10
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
until active LevelPassedPrompt 6
expect field completeAdCount1 = 2
expect log "test ad shown: video"
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn
expect field adCount = 3
expect field adCount1 = 1
expect logcount "test ad shown: static" = 3
frames 1
expect field levelNo = 6
expect field customerNo = 2
expect field coinNo = 60
expect errors = 0
