# No two things a child can touch share a spot, scene by scene and state by
# state, the test banner strip counted as touchable wherever it is shown.
# The same walk at every screen shape from a 4:3 tablet to a 21:9 phone: the
# corner buttons keep the window's corners and must find a place clear of
# everything else there.
include ../restaurant/steps.inc
def walk
  scene Policies
  frames 2
  expect not overlap
  scene MainMenu
  frames 2
  wait 1
  expect ad banner
  expect not overlap
  scene MapScene
  set store LevelCompletedNo 13
  scene MapScene
  wait 1
  expect not overlap
  scene GiftScene
  set store TotalCoins 40
  until enabled chest6 3
  expect not overlap
  press chest6
  until enabled closeBtn 1.5
  expect not overlap
  press closeBtn
  scene CreatingElements
  wait 3
  expect not overlap
  scene ServingScene
  set store HintShown 1
  set store IsRated 1
  until enabled closeTargetBtn 5
  expect not overlap
  call close_card
  until enabled catPrompt|dogPrompt|raccoonPrompt 10
  expect not overlap
  call press_bubble
  until pos referencePopUp 0 0 0 0.01 2
  expect not overlap
  press refCloseBtn
  until enabled ketchupIcon 2
  expect not overlap
  press ketchupIcon
  until offered prepRect 6
  expect not overlap
end

# 4:3, 16:10, 16:9, 18:9, 19.5:9, 20:9, 21:9 and a 2960 x 1440 phone.
set size 1024 768
call walk
set size 1280 800
call walk
set size 1280 720
call walk
set size 1440 720
call walk
set size 2340 1080
call walk
set size 2400 1080
call walk
set size 2520 1080
call walk
set size 2960 1440
call walk
expect errors = 0
