# The customer's patience runs out while the pizza bakes: the bake stops where it
# is. The plate stays in the oven, the countdown goes away and the reset pizza is
# never offered for dragging; the level fails for time.
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
wait 0.6
press closeTargetBtn
until visible catPrompt|dogPrompt|raccoonPrompt 8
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
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect circlePizza|kittyPizza|heartPizza|starPizza 5
until enabled cheeseIcon 1
press cheeseIcon
until enabled pepperoniIcon 2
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

# Bake with about 3 s of patience left: it runs out during the countdown.
until field servedTime < 0.025 120
press donePreparingBtn
expect pos woodenPlate -2.7 -0.35
until field timePass = false 5
until log "InMethod" 1
wait 10
expect pos woodenPlate -2.7 -0.35
expect scale circle 0 0
expect not offered circlePizza|kittyPizza|heartPizza|starPizza
expect not pulsing circlePizza|kittyPizza|heartPizza|starPizza
expect field timePass = false
until active LevelFailedPrompt 5
expect logcount "InMethod" = 1
