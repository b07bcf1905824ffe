# data: examples
# Let go away from the basket: the tomato glides home. Into the basket: it settles there.
scene DragDrop
drag tomato spot
expect log "ExampleDragDrop: back home"
wait 0.5
expect pos tomato -3 0.5 0 0.01
drag tomato basket
expect log "ExampleDragDrop: dropped in basket"
wait 0.5
expect pos tomato 3 -1 0 0.01
