# The restaurant loads without a logged error and every object starts where
# the visit expects it: customers behind the garden door, bubbles, pizzas,
# bites and cards put away, the station's controls in their reset state.
scene ServingScene
frames 2
expect scene ServingScene
expect timescale 1
expect errors = 0
expect pos sceneCamera 0 0 -10

# The level card waits above the screen; its button comes on later.
expect pos TargetPrompt 0 6
expect not enabled closeTargetBtn
expect text coinCountText "0"
expect enabled ExtraCoinsBtn

# Customers rest at x -6.9, each with a hidden, switched-off bubble.
expect pos cat -6.9 1.27
expect pos dog -6.9 1.27
expect pos raccoon -6.9 1
expect not visible catPrompt
expect not visible dogPrompt
expect not visible raccoonPrompt
expect not enabled catPrompt|dogPrompt|raccoonPrompt
expect scale catPrompt 2 2
expect scale catOrder_circle 0 0
expect not visible dogOrder_star_mushroom
expect not active timeMeter

# The oven is closed and its countdown put away; nothing to eat or collect yet.
expect visible ovenClose
expect not visible ovenOpen
expect not visible ovenTopLayer1
expect not visible ovenTopLayer2
expect not visible ovenBotLayer
expect scale circle 0 0
expect not visible eatingInd
expect not visible coinsBtn
expect not enabled coinsBtn
expect not visible eatMask1
expect not visible eatMask12
expect scale eatMask7 0.5 0.5
expect not active LevelPassedPrompt
expect not active LevelFailedPrompt
expect not active ratePopUp

# The ticking plays from the start, silent until the last 20 seconds.
expect sound tick_s
expect volume tick_s 0

# The station: empty bases at scale 0, ketchup ready to grow, cheese hidden.
expect pos woodenPlate -15 0
expect order woodenPlate 2
expect scale circlePizza 0 0
expect scale starPizza 0 0
expect scale heartKetchupLayer 0 0
expect alpha heartKetchupLayer 0.5
expect not visible kittyCheeseLayer
expect not visible kittyMeltCheeseLayer
expect scale starPizzaRef 0 0
expect not visible circleTomatoLayerRef
expect visible circleOliveLayerRef
expect pos referencePopUp 0 6
expect pos leftPanel -3.75 0
expect pos rightPanel 3.75 0
expect scale ketchupIcon 0.9 0.9
expect not enabled ketchupIcon|cheeseIcon|pepperoniIcon|tomatoIcon|onionIcon|mushroomIcon|oliveIcon|capsicumIcon
expect enabled hintBtn
expect enabled refCloseBtn
expect not active overlay
expect not active preIndText
expect not active pepperoniPiece
