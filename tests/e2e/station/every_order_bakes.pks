# Every shape with every flavour is prepared and baked without a logged error.
#
# The customer's draw is random, so each order forces its shape and flavour once
# the child is at the station: the order fields, and the plate showing that
# shape's base (scale 1, tap area on) instead of the drawn one.

# From a fresh restaurant to the station, the reference picture up.
def arrive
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
end

# The circle base alone on the plate, ketchup, cheese, pepperoni, onion and
# olive; the flavour's own vegetable comes next.
def prepare_circle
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
end

# The vegetable placed: into the oven and out again, melted.
def bake_circle
  press circlePizza
  frames 1
  expect field pepperoniSelected = true
  expect enabled donePreparingBtn
  press donePreparingBtn
  until text timer "00 : 00" 8
  until offered circlePizza 7
  expect visible circleMeltCheeseLayer
  expect errors = 0
end

# The kitty base alone on the plate, ketchup, cheese, pepperoni, onion and
# olive; the flavour's own vegetable comes next.
def prepare_kitty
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
end

# The vegetable placed: into the oven and out again, melted.
def bake_kitty
  press kittyPizza
  frames 1
  expect field pepperoniSelected = true
  expect enabled donePreparingBtn
  press donePreparingBtn
  until text timer "00 : 00" 8
  until offered kittyPizza 7
  expect visible kittyMeltCheeseLayer
  expect errors = 0
end

# The heart base alone on the plate, ketchup, cheese, pepperoni, onion and
# olive; the flavour's own vegetable comes next.
def prepare_heart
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
end

# The vegetable placed: into the oven and out again, melted.
def bake_heart
  press heartPizza
  frames 1
  expect field pepperoniSelected = true
  expect enabled donePreparingBtn
  press donePreparingBtn
  until text timer "00 : 00" 8
  until offered heartPizza 7
  expect visible heartMeltCheeseLayer
  expect errors = 0
end

# The star base alone on the plate, ketchup, cheese, pepperoni, onion and
# olive; the flavour's own vegetable comes next.
def prepare_star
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
end

# The vegetable placed: into the oven and out again, melted.
def bake_star
  press starPizza
  frames 1
  expect field pepperoniSelected = true
  expect enabled donePreparingBtn
  press donePreparingBtn
  until text timer "00 : 00" 8
  until offered starPizza 7
  expect visible starMeltCheeseLayer
  expect errors = 0
end

# --- circle pizza, tomato ---
call arrive
set field pizzaShape circle
set field pizzaFlavor tomato
call prepare_circle
press tomatoIcon
call bake_circle
expect field tomatoSelected = true

# --- circle pizza, mushroom ---
call arrive
set field pizzaShape circle
set field pizzaFlavor mushroom
call prepare_circle
press mushroomIcon
call bake_circle
expect field mushroomSelected = true

# --- circle pizza, capsicum ---
call arrive
set field pizzaShape circle
set field pizzaFlavor capsicum
call prepare_circle
press capsicumIcon
call bake_circle
expect field capsicumSelected = true

# --- kitty pizza, tomato ---
call arrive
set field pizzaShape kitty
set field pizzaFlavor tomato
call prepare_kitty
press tomatoIcon
call bake_kitty
expect field tomatoSelected = true

# --- kitty pizza, mushroom ---
call arrive
set field pizzaShape kitty
set field pizzaFlavor mushroom
call prepare_kitty
press mushroomIcon
call bake_kitty
expect field mushroomSelected = true

# --- kitty pizza, capsicum ---
call arrive
set field pizzaShape kitty
set field pizzaFlavor capsicum
call prepare_kitty
press capsicumIcon
call bake_kitty
expect field capsicumSelected = true

# --- heart pizza, tomato ---
call arrive
set field pizzaShape heart
set field pizzaFlavor tomato
call prepare_heart
press tomatoIcon
call bake_heart
expect field tomatoSelected = true

# --- heart pizza, mushroom ---
call arrive
set field pizzaShape heart
set field pizzaFlavor mushroom
call prepare_heart
press mushroomIcon
call bake_heart
expect field mushroomSelected = true

# --- heart pizza, capsicum ---
call arrive
set field pizzaShape heart
set field pizzaFlavor capsicum
call prepare_heart
press capsicumIcon
call bake_heart
expect field capsicumSelected = true

# --- star pizza, tomato ---
call arrive
set field pizzaShape star
set field pizzaFlavor tomato
call prepare_star
press tomatoIcon
call bake_star
expect field tomatoSelected = true

# --- star pizza, mushroom ---
call arrive
set field pizzaShape star
set field pizzaFlavor mushroom
call prepare_star
press mushroomIcon
call bake_star
expect field mushroomSelected = true

# --- star pizza, capsicum ---
call arrive
set field pizzaShape star
set field pizzaFlavor capsicum
call prepare_star
press capsicumIcon
call bake_star
expect field capsicumSelected = true
