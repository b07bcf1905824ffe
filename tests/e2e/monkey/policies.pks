# 3000 random touches from Policies, wherever they lead: no error is
# logged, and the child is never left with nothing to touch.
scene Policies
monkey 3000 104
