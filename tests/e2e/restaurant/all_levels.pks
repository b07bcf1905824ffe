# Written by scripts.py; edit it there.
# Levels 1 to 13 in a row from a fresh store, the way a child plays them: the
# map opens level 1 through the loading scene, every customer is served
# through the station and pays, every passed card goes on with its next-level
# button. The first pizza has the guides; the rating pop-up comes after every
# meal and is closed; every ad is closed. Ends with "LevelCompletedNo" 13.
scene MainMenu
frames 2
expect store LevelCompletedNo = 0
expect store HintShown = 0
scene MapScene
wait 1
press level1
until scene ServingScene 5
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end

# === level 1: 1 customer(s), 10 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 1
expect field customerNo = 1
expect field coinNo = 10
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
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 1
expect field earnedCoinsInLevel >= 10
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 2: 1 customer(s), 20 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 2
expect field customerNo = 1
expect field coinNo = 20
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
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 2
expect field earnedCoinsInLevel >= 20
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 3: 1 customer(s), 30 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 3
expect field customerNo = 1
expect field coinNo = 30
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
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 3
expect field earnedCoinsInLevel >= 30
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 4: 2 customer(s), 40 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 4
expect field customerNo = 2
expect field coinNo = 40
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 4
expect field earnedCoinsInLevel >= 40
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 5: 2 customer(s), 50 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 5
expect field customerNo = 2
expect field coinNo = 50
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 5
expect field earnedCoinsInLevel >= 50
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 6: 2 customer(s), 60 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 6
expect field customerNo = 2
expect field coinNo = 60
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 6
expect field earnedCoinsInLevel >= 60
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 7: 3 customer(s), 70 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 7
expect field customerNo = 3
expect field coinNo = 70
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 7
expect field earnedCoinsInLevel >= 70
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 8: 3 customer(s), 80 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 8
expect field customerNo = 3
expect field coinNo = 80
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 8
expect field earnedCoinsInLevel >= 80
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 9: 3 customer(s), 90 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 9
expect field customerNo = 3
expect field coinNo = 90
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 9
expect field earnedCoinsInLevel >= 90
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 10: 4 customer(s), 100 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 10
expect field customerNo = 4
expect field coinNo = 100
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 10
expect field earnedCoinsInLevel >= 100
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 11: 4 customer(s), 110 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 11
expect field customerNo = 4
expect field coinNo = 110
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 11
expect field earnedCoinsInLevel >= 110
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 12: 4 customer(s), 120 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 12
expect field customerNo = 4
expect field coinNo = 120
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 12
expect field earnedCoinsInLevel >= 120
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
press lp_nextBtn

# === level 13: 5 customer(s), 130 coins ===
frames 1
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect field levelNo = 13
expect field customerNo = 5
expect field coinNo = 130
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
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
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
# - the meal ends: coins on the counter -
until visible coinsBtn 15
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 13
expect field earnedCoinsInLevel >= 130
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
expect not active lp_nextBtn
expect store LevelCompletedNo = 13
expect errors = 0
