# A first game: a chest bought, its toy (with seed 1 the teddy, toy 1) on the
# shelf; then the game is closed. The next step opens the game again on the
# same store.
scene GiftScene
set store TotalCoins 25
scene GiftScene
until enabled chest2 1.5
press chest2
expect store ToyCount1 = 1
until enabled closeBtn 1.5
wait 0.6
press closeBtn
wait 1.2
expect visible shelfToy1
expect text shelfCount1 "1"
expect store TotalCoins = 0
expect errors = 0
