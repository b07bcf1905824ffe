# A customer touched for fun giggles in that frame and squishes from its feet,
# walking in or waiting with its order; the order stays where it was (the
# camera stays at the counter, the bubble still waits for its own press), and
# pressing the bubble still goes to the station. The ones waiting behind the
# garden door are not tickled through it.
include steps.inc

scene MapScene
wait 1
press level1
until scene ServingScene 5
call close_ad
frames 1
call close_ad
call close_card
# Walking in, past the door and the oven: the giggle does not stop the walk.
wait 2.7
call tickle
until enabled catPrompt|dogPrompt|raccoonPrompt 10
# Behind the door: only the soft tap.
press doorFront
expect answered click_s
expect not answered giggle_s
wait 0.5
call tickle
wait 0.1
screenshot customer-squish.png
# Squished, and back to its own size within the bounce.
if not pos cat -6.9 1.27 0 0.01
  expect not scale cat 0.85 0.85 0.005
  until scale cat 0.85 0.85 0.0001 1
else
  if not pos dog -6.9 1.27 0 0.01
    expect not scale dog 0.85 0.85 0.005
    until scale dog 0.85 0.85 0.0001 1
  else
    expect not scale raccoon 0.85 0.85 0.005
    until scale raccoon 0.85 0.85 0.0001 1
  end
end
expect enabled catPrompt|dogPrompt|raccoonPrompt
expect pos sceneCamera 0 0 -10 0.01
expect not pos referencePopUp 0 0 0 0.01
call press_bubble
until pos referencePopUp 0 0 0 0.01 2
expect errors = 0
