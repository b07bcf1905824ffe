# data: examples
# The block slides right, spins, then squashes; the squash's completion call lands it.
scene TweenSequence
expect pos block -2 0
wait 0.7
expect log "ExampleTweenSequence: slide"
expect pos block 2 0 0 0.01
until log "ExampleTweenSequence: landed" 3
expect scale block 1.4 0.7 0.01
expect rot block 180 0.5
