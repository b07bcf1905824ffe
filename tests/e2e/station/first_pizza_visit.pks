# A first pizza from the order to the customer's mouth: the guides hold the
# patience timer and store "HintShown" after the cheese, the done button opens
# exactly when the vegetables match the recipe, the bake counts 5 down to 0 and
# the baked pizza dropped on the mouth starts the meal.
scene ServingScene
expect store HintShown = 0
until enabled closeTargetBtn 5
wait 0.6
press closeTargetBtn
until visible catPrompt|dogPrompt|raccoonPrompt 8
expect field timePass = true
# Only the customer who came has an enabled bubble.
if enabled catPrompt
  press catPrompt
else
  if enabled dogPrompt
    press dogPrompt
  else
    press raccoonPrompt
  end
end
until pos referencePopUp 0 0 2
# The tapped order's cheer sparkled at the station the view went to.
expect pos task_p -15 0.6

# The reference picture closes; the ketchup is offered.
press refCloseBtn
expect pos referencePopUp 0 6
until enabled ketchupIcon 1
press ketchupIcon

# The ketchup guide: 4 s with the timer held and the hint button off.
expect active overlay
expect active preIndText
expect text preIndText "Rub your finger on pizza to spread Ketchup"
expect field timePass = false
expect not enabled hintBtn
wait 3.8
expect field timePass = false
expect not offered prepRect
until not active overlay 1
expect field timePass = true
until offered prepRect 1
frames 1 # the pad's drag starts working a frame after it is added

# Rubbing spreads the ketchup to full size, then the cheese is offered.
rub prepRect circlePizza|kittyPizza|heartPizza|starPizza 5
until enabled cheeseIcon 1
expect scale circleKetchupLayer|kittyKetchupLayer|heartKetchupLayer|starKetchupLayer 1 1 0.02
expect not offered prepRect
press cheeseIcon
expect visible circleCheeseLayer|kittyCheeseLayer|heartCheeseLayer|starCheeseLayer

# The vegetable guide comes a second later; "HintShown" is stored a second after it.
until active overlay 2
expect text preIndText "Click vegetable and tap on pizza to add that vegetable"
expect field timePass = false
until not active overlay 5
expect field timePass = true
expect store HintShown = 0
until enabled pepperoniIcon 2
expect store HintShown = 1

# The four vegetables every recipe has, and the flavour's own.
expect not enabled donePreparingBtn
expect alpha donePreparingBtn 0.3
press pepperoniIcon
press circlePizza|kittyPizza|heartPizza|starPizza
expect enabled resetPreparationBtn
press onionIcon
press circlePizza|kittyPizza|heartPizza|starPizza
press oliveIcon
press circlePizza|kittyPizza|heartPizza|starPizza
expect not enabled donePreparingBtn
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
frames 1
expect enabled donePreparingBtn
expect alpha donePreparingBtn 1

# One piece the recipe doesn't have closes the done button again.
if field pizzaFlavor = tomato
  press mushroomIcon
else
  press tomatoIcon
end
press circlePizza|kittyPizza|heartPizza|starPizza
frames 1
expect not enabled donePreparingBtn
expect alpha donePreparingBtn 0.3

# Taking everything off and placing the right four opens it once more.
press resetPreparationBtn
frames 1
expect not enabled resetPreparationBtn
expect field oliveSelected = false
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
frames 1
expect enabled donePreparingBtn

# The bake: the countdown shows 5 down to 0, a second each.
press donePreparingBtn
expect field elementSelected = ""
expect volume click_s 0
wait 0.6
expect text timer "00 : 05"
until text timer "00 : 04" 1
wait 0.9
expect text timer "00 : 04"
until text timer "00 : 03" 0.2
wait 0.9
until text timer "00 : 02" 0.2
wait 0.9
until text timer "00 : 01" 0.2
wait 0.9
until text timer "00 : 00" 0.2
wait 0.9
expect text timer "00 : 00"
expect not offered circlePizza|kittyPizza|heartPizza|starPizza
expect field timePass = true

# Out of the oven, pulsing, and dragged into the customer's mouth.
until offered circlePizza|kittyPizza|heartPizza|starPizza 5
expect pulsing circlePizza|kittyPizza|heartPizza|starPizza
# Its cheer sparkled over it on the counter, not in the middle of the room.
expect pos task_p -1.8 -1.5
frames 1 # its drag starts working a frame after it is added
drag circlePizza|kittyPizza|heartPizza|starPizza eatingRect 0.5
expect field timePass = false
expect not visible eatingInd
expect not offered circlePizza|kittyPizza|heartPizza|starPizza
# The meal starts 0.7 s after the hand-over and ends with the coins on the counter.
until visible coinsBtn 15
