# While an ad covers the restaurant the pause button is put away, the back key
# does not pause under it; when the ad is gone the button is back and works.
include steps.inc
scene ServingScene
set store HintShown 1
set store IsRated 1
set field levelNo 1
set field customerNo 1
set field coinNo 10
call close_card
until enabled catPrompt|dogPrompt|raccoonPrompt 10
press ExtraCoinsBtn
until ad rewarded 2
frames 2
expect not active pauseBtn
back
expect not active pauseCard
expect timescale 1
until not ad rewarded 8
frames 2
expect active pauseBtn
press pauseBtn
expect active pauseCard
expect timescale 0
press pauseContinueBtn
expect timescale 1
expect errors = 0
