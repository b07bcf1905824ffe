# settings: tests/e2e/languages/ru.json
# The game in Russian (the setting "language": "ru"): the gate asks in Russian and
# spells its numbers in Russian words a grown-up can pass by; the kitchen's first
# praise, the first pizza's guides and their words are Russian; level 1 is played
# through to its passed card with no error.
include ../restaurant/steps.inc

# Taps the number each of the four words names (a word of another language taps nothing).
def pass_gate
  if text gateWord1 "ноль"
    press gateKey0
  end
  if text gateWord1 "один"
    press gateKey1
  end
  if text gateWord1 "два"
    press gateKey2
  end
  if text gateWord1 "три"
    press gateKey3
  end
  if text gateWord1 "четыре"
    press gateKey4
  end
  if text gateWord1 "пять"
    press gateKey5
  end
  if text gateWord1 "шесть"
    press gateKey6
  end
  if text gateWord1 "семь"
    press gateKey7
  end
  if text gateWord1 "восемь"
    press gateKey8
  end
  if text gateWord1 "девять"
    press gateKey9
  end
  if text gateWord2 "ноль"
    press gateKey0
  end
  if text gateWord2 "один"
    press gateKey1
  end
  if text gateWord2 "два"
    press gateKey2
  end
  if text gateWord2 "три"
    press gateKey3
  end
  if text gateWord2 "четыре"
    press gateKey4
  end
  if text gateWord2 "пять"
    press gateKey5
  end
  if text gateWord2 "шесть"
    press gateKey6
  end
  if text gateWord2 "семь"
    press gateKey7
  end
  if text gateWord2 "восемь"
    press gateKey8
  end
  if text gateWord2 "девять"
    press gateKey9
  end
  if text gateWord3 "ноль"
    press gateKey0
  end
  if text gateWord3 "один"
    press gateKey1
  end
  if text gateWord3 "два"
    press gateKey2
  end
  if text gateWord3 "три"
    press gateKey3
  end
  if text gateWord3 "четыре"
    press gateKey4
  end
  if text gateWord3 "пять"
    press gateKey5
  end
  if text gateWord3 "шесть"
    press gateKey6
  end
  if text gateWord3 "семь"
    press gateKey7
  end
  if text gateWord3 "восемь"
    press gateKey8
  end
  if text gateWord3 "девять"
    press gateKey9
  end
  if text gateWord4 "ноль"
    press gateKey0
  end
  if text gateWord4 "один"
    press gateKey1
  end
  if text gateWord4 "два"
    press gateKey2
  end
  if text gateWord4 "три"
    press gateKey3
  end
  if text gateWord4 "четыре"
    press gateKey4
  end
  if text gateWord4 "пять"
    press gateKey5
  end
  if text gateWord4 "шесть"
    press gateKey6
  end
  if text gateWord4 "семь"
    press gateKey7
  end
  if text gateWord4 "восемь"
    press gateKey8
  end
  if text gateWord4 "девять"
    press gateKey9
  end
end

scene MainMenu
frames 2
expect text title "Пицца-кухня"
until enabled rateBtn 3
press rateBtn
expect active parentGate
expect text gatePrompt "Взрослые: нажмите цифры"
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

# The kitchen: its first praises are the Russian lines.
scene CreatingElements
until enabled yesBtn 2
press yesBtn
until sound tts1 10
expect soundfile tts1 "/ru/tts1.wav"
until offered flour 10
frames 1
drag flour yeastRect
until sound tts2 15
expect soundfile tts2 "/ru/tts2.wav"

# Level 1 from the map: the first pizza's guides speak and read Russian.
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
expect text preIndText "Води пальцем по пицце,\nчтобы размазать кетчуп"
until sound guide_t2 1
until soundfile guide_t2 "/ru/guide_t2.wav" 5
until offered prepRect 6
frames 1
rub prepRect circlePizza|kittyPizza|heartPizza|starPizza 5
until enabled cheeseIcon 2
press cheeseIcon
until active preIndText 2
expect text preIndText "Нажми на овощ, а потом на пиццу"
until sound guide_t1 1
expect soundfile guide_t1 "/ru/guide_t1.wav"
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
expect text lp_title "Молодец!"
expect store LevelCompletedNo = 1
expect errors = 0
