# The speaker on the main menu switches all sound off and on, and the game
# remembers it under "SoundOn".
scene MainMenu
expect visible soundOnIcon
expect not visible soundOffIcon
press soundBtn
expect store SoundOn = 0
expect visible soundOffIcon
expect not visible soundOnIcon
# Remembered on the next visit.
scene MainMenu
frames 1
expect visible soundOffIcon
press soundBtn
expect store SoundOn = 1
expect visible soundOnIcon
