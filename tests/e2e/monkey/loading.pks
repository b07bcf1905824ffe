# 3000 random touches from the loading scene on its way to the restaurant: no
# error is logged, and the child is never left with nothing to touch.
scene MapScene
set field sceneToLoad ServingScene
scene loading
monkey 3000 108
