# Writes the gift room's screenshots into docs/screens/ (run from the repo root):
#   pizza-kitchen --headless --seed 1 --script docs/screens/take-gift-screens.pks
# A first visit: the toy shelf is empty, only the faint outlines of the toys to win.
scene GiftScene
set store TotalCoins 30
scene GiftScene
wait 3
screenshot docs/screens/gifts-room.png
# A chest bought: its toy out of the big chest.
press chest3
until enabled closeBtn 1.5
wait 0.6
screenshot docs/screens/gifts-toy.png
# Closed: the chest in the row shows its toy, and the toy stands on the shelf.
press closeBtn
wait 1.6
screenshot docs/screens/gifts-opened-chest.png
# Five coins left: too few for another chest.
press chest2
wait 0.3
screenshot docs/screens/gifts-coins-prompt.png
# A child who has won many toys: every kind on the shelf with its count.
set store ToyCount1 3
set store ToyCount2 1
set store ToyCount3 12
set store ToyCount4 2
scene GiftScene
wait 3
screenshot docs/screens/gifts-shelf.png
