# 3000 random touches from Splash, wherever they lead: no error is
# logged, and the child is never left with nothing to touch.
scene Splash
monkey 3000 101
