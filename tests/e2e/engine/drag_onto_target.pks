# data: tests/data
# Dragging a piece onto the plate: it follows the finger and ends on the
# plate's centre; rubbing wanders over the plate and comes back to its centre.
scene harness_basic
expect pos piece -2.5 -1.2
drag piece plate 0.5
expect pos piece 3 -1.5 0 0.02
expect log "FixtureDragFollow piece: dropped at"
drag piece bigButton
expect pos piece -2 1 0 0.02
rub piece plate 2
expect pos piece 3 -1.5 0 0.02
