#!/usr/bin/env python3
"""Writes every_order_bakes.pks: each pizza shape with each flavour, prepared and
baked on the real restaurant scene. The harness has no loops, so the table below
is written out as one block per order. Run it again after changing the table:

    python3 tests/e2e/station/every_order.py
"""

import pathlib

SHAPES = ["circle", "kitty", "heart", "star"]
# The flavour's own vegetable; every recipe also has pepperoni, onion and olive.
FLAVOURS = {"tomato": "tomato", "mushroom": "mushroom", "capsicum": "capsicum"}

HEADER = """\
# Every shape with every flavour is prepared and baked without a logged error.
# Written by every_order.py from its table; edit the table there.
#
# The customer's draw is random, so each block forces its order once the child
# is at the station: the order fields, and the plate showing that shape's base
# (scale 1, tap area on) instead of the drawn one.
"""

BLOCK = """\

# --- {shape} pizza, {flavour} ---
scene ServingScene
set store HintShown 1
until enabled closeTargetBtn 5
press closeTargetBtn
until visible catPrompt|dogPrompt|raccoonPrompt 8
# Only the customer who came has an enabled bubble.
if enabled catPrompt
  press catPrompt
else
  if enabled dogPrompt
    press dogPrompt
  else
    press raccoonPrompt
  end
end
until pos referencePopUp 0 0 2
set field pizzaShape {shape}
set field pizzaFlavor {flavour}
{hide_others}util changeScaleToOne {shape}Pizza
util enableDisablePC {shape}Pizza true
press refCloseBtn
until enabled ketchupIcon 1
press ketchupIcon
until offered prepRect 0.1
frames 1 # the pad's drag starts working a frame after it is added
rub prepRect {shape}Pizza 5
until enabled cheeseIcon 1
expect scale {shape}KetchupLayer 1 1 0.02
press cheeseIcon
until enabled pepperoniIcon 2
press pepperoniIcon
press {shape}Pizza
press onionIcon
press {shape}Pizza
press oliveIcon
press {shape}Pizza
press {vegetable}Icon
press {shape}Pizza
frames 1
expect field pepperoniSelected = true
expect field {vegetable}Selected = true
expect enabled donePreparingBtn
press donePreparingBtn
until text timer "00 : 00" 8
until offered {shape}Pizza 7
expect visible {shape}MeltCheeseLayer
expect errors = 0
"""


def main():
    out = [HEADER]
    for shape in SHAPES:
        for flavour, vegetable in FLAVOURS.items():
            hide = "".join(
                f"util changeScaleToZero {o}Pizza\nutil enableDisablePC {o}Pizza false\n"
                for o in SHAPES
                if o != shape
            )
            out.append(
                BLOCK.format(shape=shape, flavour=flavour, vegetable=vegetable, hide_others=hide)
            )
    path = pathlib.Path(__file__).with_name("every_order_bakes.pks")
    path.write_text("".join(out))


if __name__ == "__main__":
    main()
