# 3000 random touches from ServingScene, wherever they lead: no error is
# logged, and the child is never left with nothing to touch.
scene ServingScene
monkey 3000 105
