# Writes every scene at 4:3 (1024 x 768, a tablet), 16:9 (1280 x 720) and 21:9
# (2520 x 1080, the longest phone) into docs/screens/fit/, a phone held upright,
# and at 19.5:9 (2340 x 1080) the map with passed levels and the station
# (run from the repo root):
#   pizza-kitchen --headless --seed 5 --script docs/screens/take-fit-screens.pks
# Each background is drawn over 16.8 x 9.6 units, so from 4:3 to 21:9 the
# screen shows finished art to its edges; the corner buttons sit in the
# window's corners. mainmenu-4x3-stretch.png beside them is today's stretch,
# for comparison: the main menu at 1024 x 768 with --settings giving {"fit": "stretch"}.
include ../../tests/e2e/restaurant/steps.inc

set size 1024 768
scene Splash
wait 1.2
screenshot docs/screens/fit/splash-4x3.png
scene Policies
frames 2
screenshot docs/screens/fit/policies-4x3.png
press policyBtn
frames 1
screenshot docs/screens/fit/parentGate-4x3.png
scene MainMenu
wait 1.5
screenshot docs/screens/fit/mainmenu-4x3.png
scene RatePreview
wait 0.6
press star4
frames 1
screenshot docs/screens/fit/ratePopUp-4x3.png
set store LevelCompletedNo 5
scene MapScene
wait 0.6
screenshot docs/screens/fit/map-4x3.png
scene CreatingElements
until enabled yesBtn 2
screenshot docs/screens/fit/kitchen-dialogue-4x3.png
press yesBtn
until offered flour 10
wait 0.3
screenshot docs/screens/fit/kitchen-4x3.png
set store TotalCoins 40
set store IsRated 1
set store HintShown 1
scene ServingScene
set field levelNo 1
set field customerNo 1
set field coinNo 10
until enabled closeTargetBtn 5
wait 0.6
screenshot docs/screens/fit/serving-target-card-4x3.png
press closeTargetBtn
until enabled catPrompt|dogPrompt|raccoonPrompt 10
wait 0.5
screenshot docs/screens/fit/serving-4x3.png
call press_bubble
until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
until enabled ketchupIcon 2
screenshot docs/screens/fit/station-4x3.png
scene GiftScene
wait 1
screenshot docs/screens/fit/gifts-4x3.png

set size 1280 720
scene Splash
wait 1.2
screenshot docs/screens/fit/splash-16x9.png
scene Policies
frames 2
screenshot docs/screens/fit/policies-16x9.png
press policyBtn
frames 1
screenshot docs/screens/fit/parentGate-16x9.png
scene MainMenu
wait 1.5
screenshot docs/screens/fit/mainmenu-16x9.png
scene RatePreview
wait 0.6
press star4
frames 1
screenshot docs/screens/fit/ratePopUp-16x9.png
set store LevelCompletedNo 5
scene MapScene
wait 0.6
screenshot docs/screens/fit/map-16x9.png
scene CreatingElements
until enabled yesBtn 2
screenshot docs/screens/fit/kitchen-dialogue-16x9.png
press yesBtn
until offered flour 10
wait 0.3
screenshot docs/screens/fit/kitchen-16x9.png
set store TotalCoins 40
set store IsRated 1
set store HintShown 1
scene ServingScene
set field levelNo 1
set field customerNo 1
set field coinNo 10
until enabled closeTargetBtn 5
wait 0.6
screenshot docs/screens/fit/serving-target-card-16x9.png
press closeTargetBtn
until enabled catPrompt|dogPrompt|raccoonPrompt 10
wait 0.5
screenshot docs/screens/fit/serving-16x9.png
call press_bubble
until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
until enabled ketchupIcon 2
screenshot docs/screens/fit/station-16x9.png
scene GiftScene
wait 1
screenshot docs/screens/fit/gifts-16x9.png

set size 2520 1080
scene Splash
wait 1.2
screenshot docs/screens/fit/splash-21x9.png
scene Policies
frames 2
screenshot docs/screens/fit/policies-21x9.png
press policyBtn
frames 1
screenshot docs/screens/fit/parentGate-21x9.png
scene MainMenu
wait 1.5
screenshot docs/screens/fit/mainmenu-21x9.png
scene RatePreview
wait 0.6
press star4
frames 1
screenshot docs/screens/fit/ratePopUp-21x9.png
set store LevelCompletedNo 5
scene MapScene
wait 0.6
screenshot docs/screens/fit/map-21x9.png
scene CreatingElements
until enabled yesBtn 2
screenshot docs/screens/fit/kitchen-dialogue-21x9.png
press yesBtn
until offered flour 10
wait 0.3
screenshot docs/screens/fit/kitchen-21x9.png
set store TotalCoins 40
set store IsRated 1
set store HintShown 1
scene ServingScene
set field levelNo 1
set field customerNo 1
set field coinNo 10
until enabled closeTargetBtn 5
wait 0.6
screenshot docs/screens/fit/serving-target-card-21x9.png
press closeTargetBtn
until enabled catPrompt|dogPrompt|raccoonPrompt 10
wait 0.5
screenshot docs/screens/fit/serving-21x9.png
call press_bubble
until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
until enabled ketchupIcon 2
screenshot docs/screens/fit/station-21x9.png
scene GiftScene
wait 1
screenshot docs/screens/fit/gifts-21x9.png

# Held upright: the phone turning, over whatever scene is up.
set size 1080 2340
scene MainMenu
wait 1.4
screenshot docs/screens/fit/upright-phone.png
set size 768 1024
wait 0.2
screenshot docs/screens/fit/upright-tablet.png

# 19.5:9: the map with passed levels and the station.
set size 2340 1080
set store LevelCompletedNo 7
scene MapScene
wait 0.6
screenshot docs/screens/fit/map-passed-19x9.png
scene ServingScene
call close_card
until enabled catPrompt|dogPrompt|raccoonPrompt 10
call press_bubble
until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
until enabled ketchupIcon 2
screenshot docs/screens/fit/station-19x9.png

# Last: taking the test interstitial away by hand leaves the ads thinking it is
# still up, which would hide the pause buttons in the scenes above.
set size 1024 768
scene loading
frames 1
util destroyObject adCard
wait 0.5
screenshot docs/screens/fit/loading-4x3.png

# Last: taking the test interstitial away by hand leaves the ads thinking it is
# still up, which would hide the pause buttons in the scenes above.
set size 1280 720
scene loading
frames 1
util destroyObject adCard
wait 0.5
screenshot docs/screens/fit/loading-16x9.png

# Last: taking the test interstitial away by hand leaves the ads thinking it is
# still up, which would hide the pause buttons in the scenes above.
set size 2520 1080
scene loading
frames 1
util destroyObject adCard
wait 0.5
screenshot docs/screens/fit/loading-21x9.png
