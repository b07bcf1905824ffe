# The hand in the restaurant: after 6 s without a touch it taps the order bubble,
# takes the pepperoni to the pizza at the station (the recipe's first missing
# vegetable), and takes the baked pizza to the customer's mouth (its drop rule's
# eatingRect). Under the result card neither the hand nor the pause button is
# there, and the back key does not pause under it.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 1
set field levelNo 1
set field customerNo 1
set field coinNo 10
call close_card
until enabled catPrompt|dogPrompt|raccoonPrompt 10
wait 5.9
expect not visible idleHand
wait 0.2
expect visible idleHand
call press_bubble
expect not visible idleHand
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
wait 6.1
expect visible idleHand
# From the pepperoni's icon, (-3.75, -0.75) on the screen, to the pizza's middle
# (0, 0.015), where a tap puts it; the fingertip 0.197 right of and below each.
expect pos idleHand -3.553 -0.947 0 0.01
until pos idleHand 0.197 -0.182 0 0.01 3
press pepperoniIcon
expect not visible idleHand
wait 6.1
# Chosen: now the tap on the pizza, a little below and right of its middle.
expect pos idleHand 0.791 -0.701 0 0.01
press circlePizza|kittyPizza|heartPizza|starPizza
press onionIcon
press circlePizza|kittyPizza|heartPizza|starPizza
press oliveIcon
press circlePizza|kittyPizza|heartPizza|starPizza
press tomatoIcon
press circlePizza|kittyPizza|heartPizza|starPizza
until enabled donePreparingBtn 1
press donePreparingBtn
until offered circlePizza|kittyPizza|heartPizza|starPizza 12
# Not while the bake's sequence still runs to its end.
wait 5.9
expect not visible idleHand
wait 0.2
expect visible idleHand
# The pizza pulses, so its box (and the fingertip's hold on it) breathes a little.
# From the pizza to eatingRect's middle, (-0.82, 1.15), held as the pizza was.
expect pos idleHand -1.605 -1.695 0 0.03
until pos idleHand -0.625 0.955 0 0.03 3
until pos idleHand -1.605 -1.695 0 0.03 3
until not pos idleHand -1.605 -1.695 0 0.03 3
until pos idleHand -0.625 0.955 0 0.03 3
# Then it rests on the pizza.
until pos idleHand -1.605 -1.695 0 0.03 5
wait 1
screenshot docs/screens/idle-hand-restaurant.png
drag circlePizza|kittyPizza|heartPizza|starPizza eatingRect 0.5
expect not visible idleHand
call after_meal
press coinsBtn
until active LevelPassedPrompt 15
frames 2
expect not active pauseBtn
wait 8
expect not visible idleHand
back
expect not active pauseCard
expect timescale 1
expect errors = 0
