# 3000 random touches from MainMenu, wherever they lead: no error is
# logged, and the child is never left with nothing to touch.
scene MainMenu
monkey 3000 102
