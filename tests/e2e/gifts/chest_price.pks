# Every chest shows its price, a coin and 25, the way the coins are read.
scene GiftScene
until enabled chest6 3
expect visible priceCoin1
expect text priceText1 "25"
expect visible priceCoin6
expect text priceText6 "25"
expect not overlap
expect errors = 0
