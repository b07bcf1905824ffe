# The game opened again on the store of the first step, the way a child comes
# back: from the first scene through the menu and the map to the gift room. The
# toy is still on the shelf, and it still sounds and wiggles.
until active playButton|policyBtn 10
scene MapScene
frames 1
press giftBtn
until scene GiftScene 2
frames 1
expect store ToyCount1 = 1
expect visible shelfToy1
expect active shelfBadge1
expect text shelfCount1 "1"
expect not visible shelfToy4
expect not visible shelfToy2
expect not visible shelfToy3
until enabled shelfToy1 1.5
press shelfToy1
expect sound shelfToy1
wait 0.1
expect not rot shelfToy1 0 1
expect errors = 0
