# The kitchen opens from the menu's play button with its dialogue; the cross
# goes to the map half a second later, with no task done and every kitchen
# flag cleared.
scene MainMenu
wait 1.05
press playBtn
until scene CreatingElements 2
frames 1
expect timescale 2
expect not enabled yesBtn
expect not enabled noBtn
until enabled noBtn 2
expect pos PlayDialogue 0 0
set field tomatoCuttingDone true
set field doughType star
press noBtn
expect not enabled yesBtn
expect scene CreatingElements
until scene MapScene 1
expect field tomatoCuttingDone = false
expect field doughType = ""
expect errors = 0
