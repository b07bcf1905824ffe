# seed: 3
# The star pizza takes pieces only on the star: a tap on the board between two
# of its points adds nothing, a tap on the star adds a piece.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 1
call close_card
until enabled catPrompt|dogPrompt|raccoonPrompt 10
call press_bubble
until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
until enabled ketchupIcon 2
press ketchupIcon
until offered prepRect 6
frames 1
rub prepRect starPizza 5
until enabled cheeseIcon 2
press cheeseIcon
until enabled pepperoniIcon 8
press pepperoniIcon
# Between the top and the left point, inside the old round tap area.
down -16.34 1.34
up
expect not active pepperoniPiece
press starPizza
expect active pepperoniPiece
expect errors = 0
