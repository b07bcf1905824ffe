# On the main menu the back key asks the grown-ups' gate before the game
# ends: closing the card keeps playing, the four right numbers quit.
scene MainMenu
wait 1.05
back
expect active parentGate
expect not log "quit asked"
press gateCloseBtn
expect not active parentGate
expect not log "quit asked"
back
expect active parentGate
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
expect log "quit asked"
expect errors = 0
