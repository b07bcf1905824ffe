# seed: 17
# The toy shelf: empty on a first visit (only the faint outlines), each toy
# bought is counted in the store at once and goes onto the shelf when the
# display closes, the counts add up, and a toy on the shelf sounds and wiggles
# when pressed. Nothing on it overlaps anything else a child can touch.
# With seed 17 this script's chests give toy 4, toy 1, toy 2 and toy 1 again.
scene GiftScene
set store TotalCoins 120
scene GiftScene
frames 1
expect visible shelfSpot1
expect visible shelfSpot4
expect not visible shelfToy1
expect not visible shelfToy2
expect not visible shelfToy3
expect not visible shelfToy4
expect not active shelfBadge1
expect not active shelfBadge4
until enabled chest1 1.5
expect not overlap

# The first chest: counted as soon as it is paid for, on the shelf after closing.
press chest1
expect store ToyCount4 = 1
expect not stored ToyCount1
expect not visible shelfToy4
expect not enabled shelfToy4
until enabled closeBtn 1.5
wait 0.6
press closeBtn
wait 1.2
expect visible shelfToy4
expect not visible shelfSpot4
expect visible shelfSpot1
expect active shelfBadge4
expect text shelfCount4 "1"
expect enabled shelfToy4
expect not visible shelfToy1
expect not overlap

# Pressed: its own sound as the finger lands, a wiggle and a squish that play
# out after the finger is up; the chests still wait for their own press.
down shelfToy4
expect answered spin1_s
up
expect sound shelfToy4
wait 0.1
expect not rot shelfToy4 0 1
expect not scale shelfToy4 0.36 0.36 0.005
wait 1
expect rot shelfToy4 0 0.01
expect scale shelfToy4 0.36 0.36 0.0001
expect scene GiftScene
expect enabled chest2

# Three more chests: a second teddy adds to the first.
press chest2
until enabled closeBtn 1.5
expect not enabled shelfToy4
wait 0.6
press closeBtn
wait 1.2
press chest3
until enabled closeBtn 1.5
wait 0.6
press closeBtn
wait 1.2
press chest5
until enabled closeBtn 1.5
wait 0.6
press closeBtn
wait 1.2
expect store ToyCount1 = 2
expect store ToyCount2 = 1
expect store ToyCount4 = 1
expect not stored ToyCount3
expect text shelfCount1 "2"
expect text shelfCount2 "1"
expect text shelfCount4 "1"
expect visible shelfToy1
expect visible shelfToy2
expect visible shelfToy4
expect not visible shelfToy3
expect visible shelfSpot3
expect not active shelfBadge3
expect enabled shelfToy1
expect not overlap

# Too few coins for a fourth: the prompt takes the shelf away with the chests.
press chest6
expect scale CoinsPrompt 1 1
expect not enabled shelfToy1
until enabled okBtn 1
wait 0.6
press okBtn
expect enabled shelfToy1

# A new visit shows the same shelf.
scene MainMenu
scene GiftScene
frames 1
expect visible shelfToy1
expect visible shelfToy4
expect text shelfCount1 "2"
expect not visible shelfToy3
until enabled shelfToy1 1.5

# Every kind won: the whole shelf is touchable and still overlaps nothing.
set store ToyCount3 1
scene GiftScene
until enabled shelfToy3 1.5
expect enabled shelfToy1
expect enabled shelfToy2
expect enabled shelfToy4
expect enabled chest1
expect not overlap
expect errors = 0
