# Written by scripts.py; edit it there.
# seed: 6
# With seed 6 the four customers order all four shapes.
# Four customers eat their pizzas bite by bite: 10 bites for a circle or a
# kitty, 8 for a heart, 12 for a star with the last two together. Each meal
# checks the bites of whatever shape was ordered.
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 10
set field customerNo 4
set field coinNo 100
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
# The meal: the bites appear one every half second.
until visible eatMask1 2
if field pizzaShape = heart
  until visible eatMask8 4
  wait 0.6
  expect not visible eatMask9
else
  until visible eatMask10 6
  expect not visible eatMask11
  if field pizzaShape = star
    until visible eatMask11 0.6
    expect visible eatMask12
  else
    wait 0.6
    expect not visible eatMask11
  end
end
# - the meal ends: coins on the counter -
until visible coinsBtn 15
expect not visible eatMask1
press coinsBtn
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
# The meal: the bites appear one every half second.
until visible eatMask1 2
if field pizzaShape = heart
  until visible eatMask8 4
  wait 0.6
  expect not visible eatMask9
else
  until visible eatMask10 6
  expect not visible eatMask11
  if field pizzaShape = star
    until visible eatMask11 0.6
    expect visible eatMask12
  else
    wait 0.6
    expect not visible eatMask11
  end
end
# - the meal ends: coins on the counter -
until visible coinsBtn 15
expect not visible eatMask1
press coinsBtn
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
# The meal: the bites appear one every half second.
until visible eatMask1 2
if field pizzaShape = heart
  until visible eatMask8 4
  wait 0.6
  expect not visible eatMask9
else
  until visible eatMask10 6
  expect not visible eatMask11
  if field pizzaShape = star
    until visible eatMask11 0.6
    expect visible eatMask12
  else
    wait 0.6
    expect not visible eatMask11
  end
end
# - the meal ends: coins on the counter -
until visible coinsBtn 15
expect not visible eatMask1
press coinsBtn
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
# The meal: the bites appear one every half second.
until visible eatMask1 2
if field pizzaShape = heart
  until visible eatMask8 4
  wait 0.6
  expect not visible eatMask9
else
  until visible eatMask10 6
  expect not visible eatMask11
  if field pizzaShape = star
    until visible eatMask11 0.6
    expect visible eatMask12
  else
    wait 0.6
    expect not visible eatMask11
  end
end
# - the meal ends: coins on the counter -
until visible coinsBtn 15
expect not visible eatMask1
press coinsBtn
until active LevelPassedPrompt 6
expect errors = 0
