# settings: tests/e2e/languages/es.json
# The game in Spanish (the setting "language": "es"): the gate asks in Spanish and
# spells its numbers in Spanish words a grown-up can pass by; the kitchen's first
# praise, the first pizza's guides and their words are Spanish; level 1 is played
# through to its passed card with no error.
include ../restaurant/steps.inc

# Taps the number each of the four words names (a word of another language taps nothing).
def pass_gate
  if text gateWord1 "cero"
    press gateKey0
  end
  if text gateWord1 "uno"
    press gateKey1
  end
  if text gateWord1 "dos"
    press gateKey2
  end
  if text gateWord1 "tres"
    press gateKey3
  end
  if text gateWord1 "cuatro"
    press gateKey4
  end
  if text gateWord1 "cinco"
    press gateKey5
  end
  if text gateWord1 "seis"
    press gateKey6
  end
  if text gateWord1 "siete"
    press gateKey7
  end
  if text gateWord1 "ocho"
    press gateKey8
  end
  if text gateWord1 "nueve"
    press gateKey9
  end
  if text gateWord2 "cero"
    press gateKey0
  end
  if text gateWord2 "uno"
    press gateKey1
  end
  if text gateWord2 "dos"
    press gateKey2
  end
  if text gateWord2 "tres"
    press gateKey3
  end
  if text gateWord2 "cuatro"
    press gateKey4
  end
  if text gateWord2 "cinco"
    press gateKey5
  end
  if text gateWord2 "seis"
    press gateKey6
  end
  if text gateWord2 "siete"
    press gateKey7
  end
  if text gateWord2 "ocho"
    press gateKey8
  end
  if text gateWord2 "nueve"
    press gateKey9
  end
  if text gateWord3 "cero"
    press gateKey0
  end
  if text gateWord3 "uno"
    press gateKey1
  end
  if text gateWord3 "dos"
    press gateKey2
  end
  if text gateWord3 "tres"
    press gateKey3
  end
  if text gateWord3 "cuatro"
    press gateKey4
  end
  if text gateWord3 "cinco"
    press gateKey5
  end
  if text gateWord3 "seis"
    press gateKey6
  end
  if text gateWord3 "siete"
    press gateKey7
  end
  if text gateWord3 "ocho"
    press gateKey8
  end
  if text gateWord3 "nueve"
    press gateKey9
  end
  if text gateWord4 "cero"
    press gateKey0
  end
  if text gateWord4 "uno"
    press gateKey1
  end
  if text gateWord4 "dos"
    press gateKey2
  end
  if text gateWord4 "tres"
    press gateKey3
  end
  if text gateWord4 "cuatro"
    press gateKey4
  end
  if text gateWord4 "cinco"
    press gateKey5
  end
  if text gateWord4 "seis"
    press gateKey6
  end
  if text gateWord4 "siete"
    press gateKey7
  end
  if text gateWord4 "ocho"
    press gateKey8
  end
  if text gateWord4 "nueve"
    press gateKey9
  end
end

scene MainMenu
frames 2
expect text title "Cocina de Pizza"
until enabled rateBtn 3
press rateBtn
expect active parentGate
expect text gatePrompt "Adultos: toquen estos números"
expect not text gatePrompt "Grown-ups: tap these numbers"
expect not text gateWord1 "zero"
expect not text gateWord1 "one"
expect not text gateWord1 "two"
expect not text gateWord1 "three"
expect not text gateWord1 "four"
expect not text gateWord1 "five"
expect not text gateWord1 "six"
expect not text gateWord1 "seven"
expect not text gateWord1 "eight"
expect not text gateWord1 "nine"
expect not text gateWord2 "zero"
expect not text gateWord2 "one"
expect not text gateWord2 "two"
expect not text gateWord2 "three"
expect not text gateWord2 "four"
expect not text gateWord2 "five"
expect not text gateWord2 "six"
expect not text gateWord2 "seven"
expect not text gateWord2 "eight"
expect not text gateWord2 "nine"
expect not text gateWord3 "zero"
expect not text gateWord3 "one"
expect not text gateWord3 "two"
expect not text gateWord3 "three"
expect not text gateWord3 "four"
expect not text gateWord3 "five"
expect not text gateWord3 "six"
expect not text gateWord3 "seven"
expect not text gateWord3 "eight"
expect not text gateWord3 "nine"
expect not text gateWord4 "zero"
expect not text gateWord4 "one"
expect not text gateWord4 "two"
expect not text gateWord4 "three"
expect not text gateWord4 "four"
expect not text gateWord4 "five"
expect not text gateWord4 "six"
expect not text gateWord4 "seven"
expect not text gateWord4 "eight"
expect not text gateWord4 "nine"
call pass_gate
expect opened "https://play.google.com/"
expect not active parentGate

# The kitchen: its first praises are the Spanish lines.
scene CreatingElements
until enabled yesBtn 2
press yesBtn
until sound tts1 10
expect soundfile tts1 "/es/tts1.wav"
until offered flour 10
frames 1
drag flour yeastRect
until sound tts2 15
expect soundfile tts2 "/es/tts2.wav"

# Level 1 from the map: the first pizza's guides speak and read Spanish.
scene MapScene
wait 1
press level1
until scene ServingScene 5
call close_ad
frames 1
call close_ad
call close_card
until enabled catPrompt|dogPrompt|raccoonPrompt 10
call press_bubble
until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
until enabled ketchupIcon 2
press ketchupIcon
expect text preIndText "Frota la pizza con el dedo para untar el kétchup"
until sound guide_t2 1
until soundfile guide_t2 "/es/guide_t2.wav" 5
until offered prepRect 6
frames 1
rub prepRect circlePizza|kittyPizza|heartPizza|starPizza 5
until enabled cheeseIcon 2
press cheeseIcon
until active preIndText 2
expect text preIndText "Toca una verdura y luego la pizza para ponerla"
until sound guide_t1 1
expect soundfile guide_t1 "/es/guide_t1.wav"
until enabled pepperoniIcon 8
press pepperoniIcon
press circlePizza|kittyPizza|heartPizza|starPizza
press onionIcon
press circlePizza|kittyPizza|heartPizza|starPizza
press oliveIcon
press circlePizza|kittyPizza|heartPizza|starPizza
if field pizzaFlavor = tomato
  press tomatoIcon
else
  if field pizzaFlavor = mushroom
    press mushroomIcon
  else
    press capsicumIcon
  end
end
press circlePizza|kittyPizza|heartPizza|starPizza
until enabled donePreparingBtn 1
press donePreparingBtn
until offered circlePizza|kittyPizza|heartPizza|starPizza 12
frames 1
drag circlePizza|kittyPizza|heartPizza|starPizza eatingRect 0.5
call after_meal
call close_rating
press coinsBtn
until active LevelPassedPrompt 6
expect text lp_title "¡Muy bien!"
expect store LevelCompletedNo = 1
expect errors = 0
