# From the map's gift button into the gift room: a chest for 25 coins, a toy
# that sounds when pressed, the chest stays opened; too few coins for a second
# one brings the prompt; a watched video pays 30 once; the map button goes back.
scene MapScene
set store TotalCoins 30
frames 1
press giftBtn
until scene GiftScene 2
frames 1
expect timescale 1
expect text coinCount "30"
expect not enabled chest1
expect not enabled levelBtn
until enabled chest1 1.5
expect enabled levelBtn

press chest3
expect store TotalCoins = 5
expect text coinCount "05"
expect sound tada
expect pos treasureChest 0 0
expect active blackOverlay
expect visible celebration
expect not enabled chest1
expect not enabled menuBtn
until enabled closeBtn 1.5
wait 0.6
expect visible treasureFront
press toy1|toy2|toy3|toy4
expect scale toy1|toy2|toy3|toy4 0.6 0.6
press closeBtn
expect not visible closeBtn
wait 1.2
expect pos treasureChest 8 0
expect not active blackOverlay
expect not visible chest3
expect visible openChest3
expect not active price3
expect active price2
expect not enabled chest3
expect enabled chest2
expect enabled levelBtn

# Five coins left: refused, nothing paid.
press chest2
expect sound wrong_s
expect store TotalCoins = 5
expect scale CoinsPrompt 1 1
expect not enabled chest4
until enabled okBtn 1
wait 0.6
press okBtn
expect scale CoinsPrompt 0 0
expect enabled chest2
expect not enabled chest3

# A video watched to its end pays 30, once.
press ExtraCoinsBtn
until ad rewarded 2
until not ad rewarded 10
frames 2
expect field reward = false
expect store TotalCoins = 35
expect text coinCount "35"
wait 1
expect store TotalCoins = 35
until enabled ExtraCoinsBtn 8

# The map button, half a second later.
press levelBtn
expect not enabled chest1
wait 0.4
expect scene GiftScene
wait 0.2
expect scene MapScene
expect store TotalCoins = 35
expect errors = 0
