# data: tests/data
# A QA script drives the facade by name and reads and sets the game state record.
scene harness_basic
util changePosition bigButton 1 2
expect pos bigButton 1 2 0
util SpriteEnableDisable bigButton false
expect not visible bigButton
util changeSpriteOrder plate 9
expect order plate 9
util moveWithTime bigButton -3 0 true 1 linear none
wait 1.1
expect pos bigButton -3 0 0
util getXPos bigButton
util destroyBC2D bigButton
frames 1
expect field prevCustomer = -1
set field soundCount 7
expect field soundCount = 7
set field pizzaShape kitty
expect field pizzaShape = kitty
set field reward true
expect field reward = true
dump
