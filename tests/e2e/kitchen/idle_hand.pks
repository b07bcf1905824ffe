# After 6 s without a touch a hand shows the way: it taps the opening dialogue's
# yes button, and it takes the offered flour to the bowl its drop rule names
# (yeastRect), twice, then rests on the flour. A touch puts it away and the count
# starts again. It waits for the camera's zoom (a running sequence), and for
# the pause card.
scene CreatingElements
until enabled yesBtn 3
wait 5.9
expect not visible idleHand
wait 0.2
expect visible idleHand
# On the yes button, (-1.5, -1.6) with the camera at rest, a little right of and below its middle.
expect pos idleHand -1.273 -1.827 0 0.01
press yesBtn
expect not visible idleHand
until offered flour 20
# The zoom onto the table runs as long as its sequence does: slowed down, it
# holds the hint well past 6 s.
set timescale 0.1
wait 8
expect not visible idleHand
until timescale 2 10
wait 5.9
expect not visible idleHand
wait 0.2
expect visible idleHand
# The camera is at (-2.4, 1.6) with zoom 2: the flour at (-3.2, 1.9) is at (-1.6, 0.6)
# on the screen; the fingertip holds it 0.305 right of and 0.381 below its middle.
expect pos idleHand -1.295 0.219 0 0.01
# It glides to yeastRect's middle, (-1.94, 2.35) in the world and (0.92, 1.5) on the
# screen, holding the flour as before.
until pos idleHand 1.225 1.119 0 0.01 2
# It only shows the way: the flour stays where it is.
expect pos flour -3.2 1.9
# The second time, then it rests on the flour.
until pos idleHand -1.295 0.219 0 0.01 2
until not pos idleHand -1.295 0.219 0 0.01 2
until pos idleHand 1.225 1.119 0 0.01 2
until pos idleHand -1.295 0.219 0 0.01 2
wait 3
expect pos idleHand -1.295 0.219 0 0.01
expect visible idleHand
screenshot docs/screens/idle-hand-kitchen.png
# A touch anywhere puts it away; it comes back after another 6 s.
press kitchenBg
expect not visible idleHand
wait 5.9
expect not visible idleHand
wait 0.2
expect visible idleHand
# Not under the pause card, and the count starts again after it.
press pauseBtn
expect not visible idleHand
wait 8
expect not visible idleHand
press pauseContinueBtn
wait 5.9
expect not visible idleHand
wait 0.2
expect visible idleHand
# The drag the hand showed is the one that works.
drag flour yeastRect
expect not visible idleHand
expect not offered flour
expect errors = 0
