# 3000 random touches from MapScene, wherever they lead: no error is
# logged, and the child is never left with nothing to touch.
scene MapScene
monkey 3000 103
