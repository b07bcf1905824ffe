# Writes the restaurant's screenshots into docs/screens/ (run from the repo
# root): pizza-kitchen --headless --seed 5 --script docs/screens/take-serving-screens.pks
# Seed 5 sends the dog first. One first pizza with its guides, served and paid
# for (the passed card), then a level whose coin target one customer can't reach.
include ../../tests/e2e/restaurant/steps.inc
set store TotalCoins 40
set store IsRated 1
scene ServingScene
set field levelNo 1
set field customerNo 1
set field coinNo 10
until enabled closeTargetBtn 5
wait 0.6
screenshot docs/screens/serving-target-card.png
press closeTargetBtn
wait 0.4
screenshot docs/screens/serving-area.png
until enabled dogPrompt 10
wait 0.5
screenshot docs/screens/serving-order-bubble.png
press dogPrompt
until pos referencePopUp 0 0 0 0.01 2
wait 0.3
screenshot docs/screens/serving-reference.png
press refCloseBtn
until enabled ketchupIcon 2
press ketchupIcon
wait 1
screenshot docs/screens/serving-guide.png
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
wait 0.5
screenshot docs/screens/serving-station-topping.png
press donePreparingBtn
until text timer "00 : 03" 5
wait 0.3
screenshot docs/screens/serving-bake.png
until offered circlePizza|kittyPizza|heartPizza|starPizza 12
frames 1
drag circlePizza|kittyPizza|heartPizza|starPizza eatingRect 0.5
until visible eatMask3 4
screenshot docs/screens/serving-meal.png
call after_meal
wait 0.6
screenshot docs/screens/serving-coins.png
press coinsBtn
until active LevelPassedPrompt 6
call close_ad
wait 1.2
screenshot docs/screens/serving-level-passed.png

scene ServingScene
set store HintShown 1
set field levelNo 4
set field customerNo 1
set field coinNo 40
call close_card
call serve
call after_meal
press coinsBtn
until active LevelFailedPrompt 6
call close_ad
wait 1.2
screenshot docs/screens/serving-level-failed.png
