# Every touch is heard in the frame the finger comes down in: the level's
# close button, the order bubble, the reference card's close button, a topping
# icon, the ketchup rub and a topping tap on the pizza. The rub's soft loop
# sounds while the finger is down and stops with it.
include steps.inc

scene MapScene
wait 1
press level1
until scene ServingScene 5
call close_ad
frames 1
call close_ad
call close_card
expect answered
until enabled catPrompt|dogPrompt|raccoonPrompt 10
call press_bubble
expect answered
until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
expect answered
until enabled ketchupIcon 2
press ketchupIcon
expect answered
until offered prepRect 6
frames 1
down prepRect
expect answered
move circlePizza|kittyPizza|heartPizza|starPizza
frames 10
expect sound rolling_s
up
frames 1
expect not sound rolling_s
until offered prepRect 2
frames 1
rub prepRect circlePizza|kittyPizza|heartPizza|starPizza 5
expect answered
until enabled cheeseIcon 2
press cheeseIcon
expect answered
until enabled pepperoniIcon 8
press pepperoniIcon
expect answered
press circlePizza|kittyPizza|heartPizza|starPizza
expect answered
