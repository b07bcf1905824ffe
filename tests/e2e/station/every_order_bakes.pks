# Every shape with every flavour is prepared and baked without a logged error.
# Written by every_order.py from its table; edit the table there.
#
# The customer's draw is random, so each block forces its order once the child
# is at the station: the order fields, and the plate showing that shape's base
# (scale 1, tap area on) instead of the drawn one.

# --- circle pizza, tomato ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape circle
set field pizzaFlavor tomato
util changeScaleToZero kittyPizza
util enableDisablePC kittyPizza false
util changeScaleToZero heartPizza
util enableDisablePC heartPizza false
util changeScaleToZero starPizza
util enableDisablePC starPizza false
util changeScaleToOne circlePizza
util enableDisablePC circlePizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect circlePizza 5
until enabled cheeseIcon 1
expect scale circleKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press circlePizza
press onionIcon
press circlePizza
press oliveIcon
press circlePizza
press tomatoIcon
press circlePizza
frames 1
expect field pepperoniSelected = true
expect field tomatoSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered circlePizza 7
expect visible circleMeltCheeseLayer
expect errors = 0

# --- circle pizza, mushroom ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape circle
set field pizzaFlavor mushroom
util changeScaleToZero kittyPizza
util enableDisablePC kittyPizza false
util changeScaleToZero heartPizza
util enableDisablePC heartPizza false
util changeScaleToZero starPizza
util enableDisablePC starPizza false
util changeScaleToOne circlePizza
util enableDisablePC circlePizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect circlePizza 5
until enabled cheeseIcon 1
expect scale circleKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press circlePizza
press onionIcon
press circlePizza
press oliveIcon
press circlePizza
press mushroomIcon
press circlePizza
frames 1
expect field pepperoniSelected = true
expect field mushroomSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered circlePizza 7
expect visible circleMeltCheeseLayer
expect errors = 0

# --- circle pizza, capsicum ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape circle
set field pizzaFlavor capsicum
util changeScaleToZero kittyPizza
util enableDisablePC kittyPizza false
util changeScaleToZero heartPizza
util enableDisablePC heartPizza false
util changeScaleToZero starPizza
util enableDisablePC starPizza false
util changeScaleToOne circlePizza
util enableDisablePC circlePizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect circlePizza 5
until enabled cheeseIcon 1
expect scale circleKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press circlePizza
press onionIcon
press circlePizza
press oliveIcon
press circlePizza
press capsicumIcon
press circlePizza
frames 1
expect field pepperoniSelected = true
expect field capsicumSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered circlePizza 7
expect visible circleMeltCheeseLayer
expect errors = 0

# --- kitty pizza, tomato ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape kitty
set field pizzaFlavor tomato
util changeScaleToZero circlePizza
util enableDisablePC circlePizza false
util changeScaleToZero heartPizza
util enableDisablePC heartPizza false
util changeScaleToZero starPizza
util enableDisablePC starPizza false
util changeScaleToOne kittyPizza
util enableDisablePC kittyPizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect kittyPizza 5
until enabled cheeseIcon 1
expect scale kittyKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press kittyPizza
press onionIcon
press kittyPizza
press oliveIcon
press kittyPizza
press tomatoIcon
press kittyPizza
frames 1
expect field pepperoniSelected = true
expect field tomatoSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered kittyPizza 7
expect visible kittyMeltCheeseLayer
expect errors = 0

# --- kitty pizza, mushroom ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape kitty
set field pizzaFlavor mushroom
util changeScaleToZero circlePizza
util enableDisablePC circlePizza false
util changeScaleToZero heartPizza
util enableDisablePC heartPizza false
util changeScaleToZero starPizza
util enableDisablePC starPizza false
util changeScaleToOne kittyPizza
util enableDisablePC kittyPizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect kittyPizza 5
until enabled cheeseIcon 1
expect scale kittyKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press kittyPizza
press onionIcon
press kittyPizza
press oliveIcon
press kittyPizza
press mushroomIcon
press kittyPizza
frames 1
expect field pepperoniSelected = true
expect field mushroomSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered kittyPizza 7
expect visible kittyMeltCheeseLayer
expect errors = 0

# --- kitty pizza, capsicum ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape kitty
set field pizzaFlavor capsicum
util changeScaleToZero circlePizza
util enableDisablePC circlePizza false
util changeScaleToZero heartPizza
util enableDisablePC heartPizza false
util changeScaleToZero starPizza
util enableDisablePC starPizza false
util changeScaleToOne kittyPizza
util enableDisablePC kittyPizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect kittyPizza 5
until enabled cheeseIcon 1
expect scale kittyKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press kittyPizza
press onionIcon
press kittyPizza
press oliveIcon
press kittyPizza
press capsicumIcon
press kittyPizza
frames 1
expect field pepperoniSelected = true
expect field capsicumSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered kittyPizza 7
expect visible kittyMeltCheeseLayer
expect errors = 0

# --- heart pizza, tomato ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape heart
set field pizzaFlavor tomato
util changeScaleToZero circlePizza
util enableDisablePC circlePizza false
util changeScaleToZero kittyPizza
util enableDisablePC kittyPizza false
util changeScaleToZero starPizza
util enableDisablePC starPizza false
util changeScaleToOne heartPizza
util enableDisablePC heartPizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect heartPizza 5
until enabled cheeseIcon 1
expect scale heartKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press heartPizza
press onionIcon
press heartPizza
press oliveIcon
press heartPizza
press tomatoIcon
press heartPizza
frames 1
expect field pepperoniSelected = true
expect field tomatoSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered heartPizza 7
expect visible heartMeltCheeseLayer
expect errors = 0

# --- heart pizza, mushroom ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape heart
set field pizzaFlavor mushroom
util changeScaleToZero circlePizza
util enableDisablePC circlePizza false
util changeScaleToZero kittyPizza
util enableDisablePC kittyPizza false
util changeScaleToZero starPizza
util enableDisablePC starPizza false
util changeScaleToOne heartPizza
util enableDisablePC heartPizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect heartPizza 5
until enabled cheeseIcon 1
expect scale heartKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press heartPizza
press onionIcon
press heartPizza
press oliveIcon
press heartPizza
press mushroomIcon
press heartPizza
frames 1
expect field pepperoniSelected = true
expect field mushroomSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered heartPizza 7
expect visible heartMeltCheeseLayer
expect errors = 0

# --- heart pizza, capsicum ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape heart
set field pizzaFlavor capsicum
util changeScaleToZero circlePizza
util enableDisablePC circlePizza false
util changeScaleToZero kittyPizza
util enableDisablePC kittyPizza false
util changeScaleToZero starPizza
util enableDisablePC starPizza false
util changeScaleToOne heartPizza
util enableDisablePC heartPizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect heartPizza 5
until enabled cheeseIcon 1
expect scale heartKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press heartPizza
press onionIcon
press heartPizza
press oliveIcon
press heartPizza
press capsicumIcon
press heartPizza
frames 1
expect field pepperoniSelected = true
expect field capsicumSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered heartPizza 7
expect visible heartMeltCheeseLayer
expect errors = 0

# --- star pizza, tomato ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape star
set field pizzaFlavor tomato
util changeScaleToZero circlePizza
util enableDisablePC circlePizza false
util changeScaleToZero kittyPizza
util enableDisablePC kittyPizza false
util changeScaleToZero heartPizza
util enableDisablePC heartPizza false
util changeScaleToOne starPizza
util enableDisablePC starPizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect starPizza 5
until enabled cheeseIcon 1
expect scale starKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press starPizza
press onionIcon
press starPizza
press oliveIcon
press starPizza
press tomatoIcon
press starPizza
frames 1
expect field pepperoniSelected = true
expect field tomatoSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered starPizza 7
expect visible starMeltCheeseLayer
expect errors = 0

# --- star pizza, mushroom ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape star
set field pizzaFlavor mushroom
util changeScaleToZero circlePizza
util enableDisablePC circlePizza false
util changeScaleToZero kittyPizza
util enableDisablePC kittyPizza false
util changeScaleToZero heartPizza
util enableDisablePC heartPizza false
util changeScaleToOne starPizza
util enableDisablePC starPizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect starPizza 5
until enabled cheeseIcon 1
expect scale starKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press starPizza
press onionIcon
press starPizza
press oliveIcon
press starPizza
press mushroomIcon
press starPizza
frames 1
expect field pepperoniSelected = true
expect field mushroomSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered starPizza 7
expect visible starMeltCheeseLayer
expect errors = 0

# --- star pizza, capsicum ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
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
set field pizzaShape star
set field pizzaFlavor capsicum
util changeScaleToZero circlePizza
util enableDisablePC circlePizza false
util changeScaleToZero kittyPizza
util enableDisablePC kittyPizza false
util changeScaleToZero heartPizza
util enableDisablePC heartPizza false
util changeScaleToOne starPizza
util enableDisablePC starPizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect starPizza 5
until enabled cheeseIcon 1
expect scale starKetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press starPizza
press onionIcon
press starPizza
press oliveIcon
press starPizza
press capsicumIcon
press starPizza
frames 1
expect field pepperoniSelected = true
expect field capsicumSelected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered starPizza 7
expect visible starMeltCheeseLayer
expect errors = 0
