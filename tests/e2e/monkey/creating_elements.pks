# 3000 random touches from CreatingElements, wherever they lead: no error is
# logged, and the child is never left with nothing to touch.
scene CreatingElements
monkey 3000 107
