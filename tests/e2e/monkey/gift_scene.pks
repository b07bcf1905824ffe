# 3000 random touches from GiftScene, wherever they lead: no error is
# logged, and the child is never left with nothing to touch.
scene GiftScene
monkey 3000 106
