#!/usr/bin/env python3
"""Writes the restaurant's harness scripts (*.pks beside this file). The
harness has no loops or procedures, so the steps every visit repeats (serving a
pizza, collecting the coins, closing an ad) are written once here and copied
into each script. Run it again after changing a script:

    python3 tests/e2e/restaurant/scripts.py
"""

import pathlib

HERE = pathlib.Path(__file__).parent
PIZZA = "circlePizza|kittyPizza|heartPizza|starPizza"
BUBBLE = "catPrompt|dogPrompt|raccoonPrompt"

# Every bubble has an enabled hit area, so the finger is sent to the one whose
# button is on (pressing a name list would pick the first bubble).
PRESS_BUBBLE = """\
if enabled catPrompt
  press catPrompt
else
  if enabled dogPrompt
    press dogPrompt
  else
    press raccoonPrompt
  end
end
"""

# From the order bubble to the pizza in the customer's mouth, through the real
# station: reference picture, ketchup rub, cheese, the flavour's four
# vegetables, the bake, the drag. The waits allow for the first-pizza guides.
# A drag component starts working in the frame after it was added, so each
# "until offered" is followed by one frame before the finger goes down.
SERVE = f"""\
# - serve the customer at the counter -
until enabled {BUBBLE} 10
{PRESS_BUBBLE}until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
until enabled ketchupIcon 2
press ketchupIcon
until offered prepRect 6
frames 1
rub prepRect {PIZZA} 5
until enabled cheeseIcon 2
press cheeseIcon
until enabled pepperoniIcon 8
press pepperoniIcon
press {PIZZA}
press onionIcon
press {PIZZA}
press oliveIcon
press {PIZZA}
if field pizzaFlavor = tomato
  press tomatoIcon
else
  if field pizzaFlavor = mushroom
    press mushroomIcon
  else
    press capsicumIcon
  end
end
press {PIZZA}
until enabled donePreparingBtn 1
press donePreparingBtn
until offered {PIZZA} 12
frames 1
drag {PIZZA} eatingRect 0.5
"""

# The meal has ended when the coins lie on the counter; the rating pop-up
# (while "IsRated" is 0) comes 1.6 s later, the walk-out ends 4.6 s later.
AFTER_MEAL = """\
# - the meal ends: coins on the counter -
until visible coinsBtn 15
"""

CLOSE_RATING = """\
wait 1.7
if active ratePopUp
  press rateCloseBtn
end
"""

CLOSE_AD = """\
if active adCard
  until active adCloseBtn 10
  press adCloseBtn
end
"""

CLOSE_CARD = """\
until enabled closeTargetBtn 5
press closeTargetBtn
"""

OPEN = """\
scene ServingScene
set store HintShown 1
set store IsRated 1
set store TotalCoins {coins}
set field levelNo {level}
set field customerNo {customers}
set field coinNo {target}
"""


# The main menu sets the ads up (the video network among them); scripts that
# check which interstitial came pass through it first.
VIA_MENU = """\
scene MainMenu
frames 2
"""


def opening(level, customers, target, coins=10, via_menu=False):
    text = OPEN.format(level=level, customers=customers, target=target, coins=coins)
    return (VIA_MENU + text) if via_menu else text


SCRIPTS = {}

SCRIPTS["visit_and_order.pks"] = f"""\
# The opening and the first half of a visit: the header shows the level's
# targets, the target card slides in and can be closed from 2 s, the customer
# walks in over 3 s, and 1 s later the bubble shows the ordered shape and
# flavour and the patience starts. The bubble pans to the station once.
{opening(4, 2, 40, coins=25)}frames 1
expect timescale 1
expect text coinCountText "25"
expect text levelNumber "4"
expect text customerNumber "2"
expect text coinNumber "40"
expect pos TargetPrompt 0 6
expect not enabled closeTargetBtn
wait 1.9
expect not enabled closeTargetBtn
until enabled closeTargetBtn 0.2
expect pos TargetPrompt 0 0
press closeTargetBtn
expect pos TargetPrompt 0 6
until log "moveInCharacter" 0.6
wait 1.5
expect field timePass = false
expect not visible {BUBBLE}
until field timePass = true 2.6
expect visible {BUBBLE}
expect enabled {BUBBLE}
expect active timeMeter
expect pos cat|dog|raccoon -1 1.2 0 0.3
if field pizzaShape = circle
  expect scale circlePizza 1 1
  expect scale heartPizza 0 0
else
  expect scale circlePizza 0 0
end
if field pizzaFlavor = tomato
  expect visible catOrder_circle_tomato|catOrder_kitty_tomato|catOrder_heart_tomato|catOrder_star_tomato|dogOrder_circle_tomato|dogOrder_kitty_tomato|dogOrder_heart_tomato|dogOrder_star_tomato|raccoonOrder_circle_tomato|raccoonOrder_kitty_tomato|raccoonOrder_heart_tomato|raccoonOrder_star_tomato
  expect not visible catOrder_circle_mushroom|dogOrder_circle_mushroom|raccoonOrder_circle_mushroom
end
{PRESS_BUBBLE}
expect not enabled {BUBBLE}
wait 0.6
expect pos sceneCamera -15 0 -10
expect pos referencePopUp 0 0
expect scale timeMeterBg 0 0
expect field timePass = true
expect errors = 0
"""

SCRIPTS["time_out.pks"] = f"""\
# Nobody serves the customer: after 120 s it walks out, the camera comes back
# from the station, the failed card says time over, and the failed-level ads
# alternate: static first, video on the next failure.
{opening(4, 2, 40, via_menu=True)}{CLOSE_CARD}until enabled {BUBBLE} 10
{PRESS_BUBBLE}
until pos sceneCamera -15 0 -10 0.01 1
set timescale 4
wait 24.5
expect volume tick_s 0
wait 0.6
expect volume tick_s 0.5
until log "TimesOver: True" 6
set timescale 1
expect field timePass = false
expect pos sceneCamera 0 0 -10
expect not active timeMeter
expect field failedAdCount1 = 1
expect log "test ad shown: static"
expect volume tick_s 0
{CLOSE_AD}until active LevelFailedPrompt 4
expect visible lf_TimeOver
expect not visible lf_CoinsNotEnough
expect not active LevelPassedPrompt
expect pos cat -6.9 1.27 0
expect pos dog -6.9 1.27 0
expect pos raccoon -6.9 1 0
expect logcount "TimesOver" = 1
expect logcount "moveInCharacter" = 1

# A second time-out in the same run shows the video interstitial.
press lf_replayBtn
frames 1
{CLOSE_CARD}until enabled {BUBBLE} 10
set timescale 4
until logcount "TimesOver" = 2 32
set timescale 1
expect logcount "TimesOver" = 2
expect field failedAdCount1 = 2
expect log "test ad shown: video"
{CLOSE_AD}until active LevelFailedPrompt 4
expect visible lf_TimeOver
expect errors = 0
"""

SCRIPTS["one_customer_walkout_first.pks"] = f"""\
# A one-customer level: the customer walks out before the coins are tapped.
# The walk-out counts the customer and waits ("coins button not pressed
# yet"); the tap pays 30 coins a second later and passes the level.
{opening(2, 1, 20)}{CLOSE_CARD}{SERVE}{AFTER_MEAL}until log "coins button not pressed yet" 5
expect field customerCount = 1
expect not active LevelPassedPrompt
expect not active LevelFailedPrompt
expect enabled coinsBtn
press coinsBtn
expect not visible coinsBtn
wait 0.9
expect field earnedCoinsInLevel = 0
until field earnedCoinsInLevel = 30 0.2
expect field earnedCoins = 30
expect store TotalCoins = 40
expect text coinCountText "40"
expect active LevelPassedPrompt
expect not active LevelFailedPrompt
expect store LevelCompletedNo = 2
expect log "LevelPassed"
expect logcount "LevelCompleted" = 1
expect sound tada
expect active lp_nextBtn
wait 6
expect logcount "LevelCompleted" = 1
expect errors = 0
"""

SCRIPTS["one_customer_coins_first.pks"] = f"""\
# A one-customer level: the coins are tapped as soon as they lie on the
# counter. They are paid a second later, but only the end of the walk-out
# counts the customer and passes the level.
{opening(1, 1, 10)}{CLOSE_CARD}{SERVE}{AFTER_MEAL}press coinsBtn
wait 1.1
expect field earnedCoinsInLevel = 30
expect store TotalCoins = 40
expect field customerCount = 0
expect not active LevelPassedPrompt
until active LevelPassedPrompt 5
expect field customerCount = 1
expect store LevelCompletedNo = 1
expect logcount "LevelCompleted" = 1
expect not log "coins button not pressed yet"
expect errors = 0
"""

SCRIPTS["two_customers.pks"] = f"""\
# Two customers; the first one's coins are tapped during its walk-out. The
# second customer comes 0.5 s after that walk-out has ended, not earlier, and
# two paying customers pass the level.
{opening(4, 2, 40)}{CLOSE_CARD}{SERVE}{AFTER_MEAL}wait 1.7
expect field customerCount = 0
press coinsBtn
wait 1.1
expect field earnedCoinsInLevel = 30
expect logcount "moveInCharacter" = 1
until field customerCount = 1 3
wait 0.45
expect logcount "moveInCharacter" = 1
wait 0.1
expect logcount "moveInCharacter" = 2
expect not active LevelPassedPrompt
{SERVE}{AFTER_MEAL}press coinsBtn
until active LevelPassedPrompt 6
expect field customerCount = 2
expect field earnedCoinsInLevel = 60
expect store LevelCompletedNo = 4
expect logcount "LevelCompleted" = 1
expect errors = 0
"""

SCRIPTS["failed_for_coins.pks"] = f"""\
# One customer can pay at most 30 coins, so a coin target of 40 fails: the
# failed card with "lf_CoinsNotEnough", the restaurant reset once more, and
# the failed-level ad (static first). Replaying fails again with the video ad.
{opening(4, 1, 40)}{CLOSE_CARD}{SERVE}{AFTER_MEAL}press coinsBtn
until active LevelFailedPrompt 6
expect log "LevelFailed"
expect visible lf_CoinsNotEnough
expect not visible lf_TimeOver
expect not active LevelPassedPrompt
expect field failedAdCount1 = 1
expect log "test ad shown: static"
expect store LevelCompletedNo = 0
expect store TotalCoins = 40
expect not active timeMeter
expect scale circlePizza 0 0
expect scale starPizza 0 0
expect not visible catPrompt
expect pos referencePopUp 0 6
{CLOSE_AD}press lf_replayBtn
frames 1
expect field customerCount = 0
expect field earnedCoinsInLevel = 0
expect field levelNo = 4
expect field customerNo = 2
expect field coinNo = 40
set field customerNo 1
{CLOSE_CARD}{SERVE}{AFTER_MEAL}press coinsBtn
until active LevelFailedPrompt 6
expect field failedAdCount1 = 2
expect errors = 0
"""


def bites_block():
    return f"""\
{SERVE}# The meal: the bites appear one every half second.
until visible eatMask1 2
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
{AFTER_MEAL}expect not visible eatMask1
press coinsBtn
"""


SCRIPTS["bites.pks"] = f"""\
# seed: 6
# With seed 6 the four customers order all four shapes.
# Four customers eat their pizzas bite by bite: 10 bites for a circle or a
# kitty, 8 for a heart, 12 for a star with the last two together. Each meal
# checks the bites of whatever shape was ordered.
{opening(10, 4, 100)}{CLOSE_CARD}{bites_block()}{bites_block()}{bites_block()}{bites_block()}until active LevelPassedPrompt 6
expect errors = 0
"""

SCRIPTS["level_rules.pks"] = f"""\
# Replay and next level: replaying level 13 gives 5 customers and 130 coins;
# passing level 2 after 5 stores 2 and the next level is 3; next level from a
# stored 12 is level 13; an ad after every second passed level and on every
# third next-level press; no next-level button after level 13.
{opening(13, 1, 999, via_menu=True)}{CLOSE_CARD}{SERVE}{AFTER_MEAL}press coinsBtn
until active LevelFailedPrompt 6
{CLOSE_AD}press lf_replayBtn
frames 1
expect field levelNo = 13
expect field customerNo = 5
expect field coinNo = 130

# Level 2 passed while level 5 was the last one passed: 2 is stored.
set store LevelCompletedNo 5
set field levelNo 2
set field customerNo 1
set field coinNo 20
{CLOSE_CARD}{SERVE}{AFTER_MEAL}press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 2
expect field completeAdCount = 1
expect logcount "test ad shown" = 1
press lp_nextBtn
frames 1
expect field levelNo = 3
expect field customerNo = 1
expect field coinNo = 30
expect field adCount = 1

# The second pass of the run shows the static interstitial.
{CLOSE_CARD}{SERVE}{AFTER_MEAL}press coinsBtn
until active LevelPassedPrompt 6
expect field completeAdCount1 = 1
expect logcount "test ad shown: static" = 2
{CLOSE_AD}set store LevelCompletedNo 12
press lp_nextBtn
frames 1
expect field levelNo = 13
expect field customerNo = 5
expect field coinNo = 130
expect logcount "test ad shown" = 2

# Level 13 passed (one customer and 10 coins, for speed): no next level on its card.
set field customerNo 1
set field coinNo 10
{CLOSE_CARD}{SERVE}{AFTER_MEAL}press coinsBtn
until active LevelPassedPrompt 6
expect store LevelCompletedNo = 13
expect not active lp_nextBtn
expect active lp_replayBtn
expect logcount "test ad shown" = 2

# The third next-level press of the run shows the static interstitial.
press lp_replayBtn
frames 1
set field levelNo 5
set field customerNo 1
set field coinNo 10
{CLOSE_CARD}{SERVE}{AFTER_MEAL}press coinsBtn
until active LevelPassedPrompt 6
expect field completeAdCount1 = 2
expect log "test ad shown: video"
{CLOSE_AD}press lp_nextBtn
expect field adCount = 3
expect field adCount1 = 1
expect logcount "test ad shown: static" = 3
frames 1
expect field levelNo = 6
expect field customerNo = 2
expect field coinNo = 60
expect errors = 0
"""

SCRIPTS["extra_coins.pks"] = f"""\
# The extra-coins button plays a rewarded video; it stays blocked for 7 s
# after each press. A watched video adds 30 coins to the purse once, and
# nothing to the level's coins.
{opening(1, 1, 10, coins=10)}{CLOSE_CARD}expect enabled ExtraCoinsBtn
press ExtraCoinsBtn
expect not enabled ExtraCoinsBtn
until ad rewarded 2
until not ad rewarded 8
frames 2
expect store TotalCoins = 40
expect text coinCountText "40"
expect field reward = false
expect field earnedCoinsInLevel = 0
expect field earnedCoins = 0
wait 1
expect store TotalCoins = 40
expect not enabled ExtraCoinsBtn
until enabled ExtraCoinsBtn 1
press ExtraCoinsBtn
until ad rewarded 2
press adSkipBtn
frames 3
expect store TotalCoins = 40
expect errors = 0
"""

SCRIPTS["gift_button.pks"] = f"""\
# The gifts button on the passed card opens the gift room half a second
# later; until then the card stays, and the level's counters are kept.
{opening(1, 1, 10)}{CLOSE_CARD}{SERVE}{AFTER_MEAL}press coinsBtn
until active LevelPassedPrompt 6
press lp_giftBtn
wait 0.4
expect scene ServingScene
expect active LevelPassedPrompt
wait 0.2
expect scene GiftScene
expect errors = 0
expect field customerCount = 1
expect field earnedCoinsInLevel = 30
"""


def all_levels():
    customers = {**{l: 1 for l in (1, 2, 3)}, **{l: 2 for l in (4, 5, 6)},
                 **{l: 3 for l in (7, 8, 9)}, **{l: 4 for l in (10, 11, 12)}, 13: 5}
    out = ["""\
# Levels 1 to 13 in a row from a fresh store, the way a child plays them: the
# map opens level 1 through the loading scene, every customer is served
# through the station and pays, every passed card goes on with its next-level
# button. The first pizza has the guides; the rating pop-up comes after every
# meal and is closed; every ad is closed. Ends with "LevelCompletedNo" 13.
scene MainMenu
frames 2
expect store LevelCompletedNo = 0
expect store HintShown = 0
scene MapScene
wait 1
press level1
until scene ServingScene 5
""" + CLOSE_AD]
    for level in range(1, 14):
        out.append(f"""
# === level {level}: {customers[level]} customer(s), {10 * level} coins ===
frames 1
{CLOSE_AD}expect field levelNo = {level}
expect field customerNo = {customers[level]}
expect field coinNo = {10 * level}
{CLOSE_CARD}""")
        for c in range(customers[level]):
            out.append(SERVE + AFTER_MEAL + CLOSE_RATING + "press coinsBtn\n")
        out.append(f"""until active LevelPassedPrompt 6
expect store LevelCompletedNo = {level}
expect field earnedCoinsInLevel >= {10 * level}
{CLOSE_AD}""")
        if level < 13:
            out.append("press lp_nextBtn\n")
        else:
            out.append("expect not active lp_nextBtn\n")
    out.append("""expect store LevelCompletedNo = 13
expect errors = 0
""")
    return "".join(out)


SCRIPTS["all_levels.pks"] = all_levels()

def main():
    for name, text in SCRIPTS.items():
        (HERE / name).write_text("# Written by scripts.py; edit it there.\n" + text)


if __name__ == "__main__":
    main()
