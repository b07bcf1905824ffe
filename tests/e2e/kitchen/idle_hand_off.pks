# settings: tests/e2e/kitchen/idle_hand_off.json
# The setting idleHint 0 turns the hand off: it never shows, however long the
# child waits by the offered flour.
scene CreatingElements
until enabled yesBtn 3
wait 10
expect not visible idleHand
press yesBtn
until offered flour 20
until timescale 2 10
wait 30
expect not visible idleHand
expect errors = 0
