# The rating pop-up (the restaurant places it; here on its own): stars light up
# to the one tapped, Rate counts as rated at the press and opens the store
# page through the gate, and only the close button closes the pop-up.
scene RatePreview
expect active ratePopUp
expect not visible starFill1
wait 0.6
press star5
expect visible starFill1|starFill2|starFill3|starFill4|starFill5
expect visible starFill5
press star3
expect visible starFill1
expect visible starFill2
expect visible starFill3
expect not visible starFill4
expect not visible starFill5
expect not stored IsRated
press rateNowBtn
expect store IsRated = 1
expect active parentGate
expect not opened "http"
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
expect opened "https://play.google.com/store/apps/details?id=com.studio.pizzakitchen"
expect active ratePopUp
expect visible starFill3
expect not visible starFill4
press rateCloseBtn
expect not active ratePopUp
