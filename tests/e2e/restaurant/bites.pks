# seed: 6
# With seed 6 the four customers order all four shapes.
# Four customers eat their pizzas bite by bite: 10 bites for a circle or a
# kitty, 8 for a heart, 12 for a star with the last two together. Each meal
# checks the bites of whatever shape was ordered.
include steps.inc

# One customer served; the bites of whatever shape it ordered; the coins tapped.
def eat_and_pay
  call serve
  # The meal: the bites appear one every half second; the empty tray has gone.
  until visible eatMask1 2
  expect not visible woodenPlate
  if field pizzaShape = heart
    until visible eatMask8 4
    wait 0.6
    expect not visible eatMask9
  else
    until visible eatMask10 6
    expect not visible eatMask11
    if field pizzaShape = star
      until visible eatMask11 0.6
      expect visible eatMask12
    else
      wait 0.6
      expect not visible eatMask11
    end
  end
  call after_meal
  expect not visible eatMask1
  press coinsBtn
  # Back at the station the tray waits for the next pizza.
  until visible woodenPlate 2
end

scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins 10
set field levelNo 10
set field customerNo 4
set field coinNo 100
call close_card
repeat 4
  call eat_and_pay
end
until active LevelPassedPrompt 6
expect errors = 0
