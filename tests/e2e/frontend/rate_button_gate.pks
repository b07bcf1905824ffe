# The menu's rate button opens the store page only through the grown-ups'
# gate, and never counts as rated.
scene MainMenu
wait 1.05
press rateBtn
expect log "rate"
expect active parentGate
expect not opened "http"
# A tap beside the card closes it.
press gateShade
expect not active parentGate
press rateBtn
# One wrong number: the key after the first word's.
if text gateWord1 "zero"
  press gateKey1
end
if text gateWord1 "one"
  press gateKey2
end
if text gateWord1 "two"
  press gateKey3
end
if text gateWord1 "three"
  press gateKey4
end
if text gateWord1 "four"
  press gateKey5
end
if text gateWord1 "five"
  press gateKey6
end
if text gateWord1 "six"
  press gateKey7
end
if text gateWord1 "seven"
  press gateKey8
end
if text gateWord1 "eight"
  press gateKey9
end
if text gateWord1 "nine"
  press gateKey0
end
expect not active parentGate
expect not opened "http"
# The close button closes it too.
press rateBtn
press gateCloseBtn
expect not active parentGate
# The right answer opens the page once.
press rateBtn
# A grown-up reads the four words and taps their numbers.
if text gateWord1 "zero"
  press gateKey0
end
if text gateWord1 "one"
  press gateKey1
end
if text gateWord1 "two"
  press gateKey2
end
if text gateWord1 "three"
  press gateKey3
end
if text gateWord1 "four"
  press gateKey4
end
if text gateWord1 "five"
  press gateKey5
end
if text gateWord1 "six"
  press gateKey6
end
if text gateWord1 "seven"
  press gateKey7
end
if text gateWord1 "eight"
  press gateKey8
end
if text gateWord1 "nine"
  press gateKey9
end
if text gateWord2 "zero"
  press gateKey0
end
if text gateWord2 "one"
  press gateKey1
end
if text gateWord2 "two"
  press gateKey2
end
if text gateWord2 "three"
  press gateKey3
end
if text gateWord2 "four"
  press gateKey4
end
if text gateWord2 "five"
  press gateKey5
end
if text gateWord2 "six"
  press gateKey6
end
if text gateWord2 "seven"
  press gateKey7
end
if text gateWord2 "eight"
  press gateKey8
end
if text gateWord2 "nine"
  press gateKey9
end
if text gateWord3 "zero"
  press gateKey0
end
if text gateWord3 "one"
  press gateKey1
end
if text gateWord3 "two"
  press gateKey2
end
if text gateWord3 "three"
  press gateKey3
end
if text gateWord3 "four"
  press gateKey4
end
if text gateWord3 "five"
  press gateKey5
end
if text gateWord3 "six"
  press gateKey6
end
if text gateWord3 "seven"
  press gateKey7
end
if text gateWord3 "eight"
  press gateKey8
end
if text gateWord3 "nine"
  press gateKey9
end
if text gateWord4 "zero"
  press gateKey0
end
if text gateWord4 "one"
  press gateKey1
end
if text gateWord4 "two"
  press gateKey2
end
if text gateWord4 "three"
  press gateKey3
end
if text gateWord4 "four"
  press gateKey4
end
if text gateWord4 "five"
  press gateKey5
end
if text gateWord4 "six"
  press gateKey6
end
if text gateWord4 "seven"
  press gateKey7
end
if text gateWord4 "eight"
  press gateKey8
end
if text gateWord4 "nine"
  press gateKey9
end
expect not active parentGate
expect opened "https://play.google.com/store/apps/details?id=com.studio.pizzakitchen"
expect logcount "opened " = 1
expect store IsRated = 0
expect not stored IsRated
