# The ketchup tapped at the top of its visible rim chooses the ketchup; the
# extra-coins button above the station plays no video.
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
# The bowl's centre is at (-18.75, 2.25), its rim 0.5 above it.
down -18.75 2.7
up
until offered prepRect 6
expect adcount rewarded = 0
expect not ad rewarded
expect errors = 0
