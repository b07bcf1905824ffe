# Once the guides were heard ("HintShown" 1) the station never holds the timer:
# the pad is offered at once, the vegetables open 1 s after the cheese. The hint
# button opens the reference picture again and closing it goes on where the
# pizza was.
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
wait 0.6
press closeTargetBtn
until visible catPrompt|dogPrompt|raccoonPrompt 8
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
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
expect not active overlay
expect field timePass = true
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added

# Half a rub, a look at the picture, and the rub goes on from there.
rub prepRect circlePizza|kittyPizza|heartPizza|starPizza 1
press hintBtn
expect pos referencePopUp 0 0
expect not enabled hintBtn
expect not enabled ketchupIcon
press refCloseBtn
expect pos referencePopUp 0 6
expect offered prepRect
expect not enabled ketchupIcon
rub prepRect circlePizza|kittyPizza|heartPizza|starPizza 4
until enabled cheeseIcon 1

press cheeseIcon
wait 0.9
expect not enabled oliveIcon
until enabled oliveIcon 0.2
expect not active overlay
expect field timePass = true
expect store HintShown = 1

# A tap before any vegetable is chosen places nothing.
press circlePizza|kittyPizza|heartPizza|starPizza
frames 1
expect not enabled resetPreparationBtn
expect errors = 0
