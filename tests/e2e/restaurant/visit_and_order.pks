# The opening and the first half of a visit: the header shows the level's
# targets, the target card slides in and can be closed from 2 s, the customer
# walks in over 3 s, and 1 s later the bubble shows the ordered shape and
# flavour and the patience starts. The bubble pans to the station once.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 25
set field levelNo 4
set field customerNo 2
set field coinNo 40
frames 1
expect timescale 1
expect text coinCountText "25"
expect text levelNumber "4"
expect text customerNumber "2"
expect text coinNumber "40"
expect pos TargetPrompt 0 6
expect not enabled closeTargetBtn
wait 1.9
expect not enabled closeTargetBtn
until enabled closeTargetBtn 0.2
expect pos TargetPrompt 0 0
wait 0.6
press closeTargetBtn
expect pos TargetPrompt 0 6
until log "moveInCharacter" 0.6
wait 1.5
expect field timePass = false
expect not visible catPrompt|dogPrompt|raccoonPrompt
until field timePass = true 2.6
expect visible catPrompt|dogPrompt|raccoonPrompt
expect enabled catPrompt|dogPrompt|raccoonPrompt
expect active timeMeter
expect pos cat|dog|raccoon -1 1.2 0 0.3
if field pizzaShape = circle
  expect scale circlePizza 1 1
  expect scale heartPizza 0 0
else
  expect scale circlePizza 0 0
end
if field pizzaFlavor = tomato
  expect visible catOrder_circle_tomato|catOrder_kitty_tomato|catOrder_heart_tomato|catOrder_star_tomato|dogOrder_circle_tomato|dogOrder_kitty_tomato|dogOrder_heart_tomato|dogOrder_star_tomato|raccoonOrder_circle_tomato|raccoonOrder_kitty_tomato|raccoonOrder_heart_tomato|raccoonOrder_star_tomato
  expect not visible catOrder_circle_mushroom|dogOrder_circle_mushroom|raccoonOrder_circle_mushroom
end
call press_bubble

expect not enabled catPrompt|dogPrompt|raccoonPrompt
wait 0.6
expect pos sceneCamera -15 0 -10
expect pos referencePopUp 0 0
expect scale timeMeterBg 0 0
expect field timePass = true
expect errors = 0
