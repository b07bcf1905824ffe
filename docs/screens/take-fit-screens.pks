# Writes every scene at 4:3 (1024 x 768, a tablet) and 19.5:9 (2340 x 1080, a
# long phone) into docs/screens/fit/ (run from the repo root):
#   pizza-kitchen --headless --seed 5 --script docs/screens/take-fit-screens.pks
# The design area stays undistorted and whole; the margin shows each scene's
# own background carried on; the corner buttons sit in the window's corners.
# mainmenu-4x3-stretch.png beside them is today's stretch, for comparison:
# the main menu at 1024 x 768 with --settings giving {"fit": "stretch"}.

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
scene ServingScene
set field levelNo 1
set field customerNo 1
set field coinNo 10
until enabled closeTargetBtn 5
wait 0.5
screenshot docs/screens/fit/serving-target-card-4x3.png
press closeTargetBtn
until enabled catPrompt|dogPrompt|raccoonPrompt 10
wait 0.5
screenshot docs/screens/fit/serving-4x3.png
scene GiftScene
wait 1
screenshot docs/screens/fit/gifts-4x3.png

set size 2340 1080
scene Splash
wait 1.2
screenshot docs/screens/fit/splash-19x9.png
scene Policies
frames 2
screenshot docs/screens/fit/policies-19x9.png
press policyBtn
frames 1
screenshot docs/screens/fit/parentGate-19x9.png
scene MainMenu
wait 1.5
screenshot docs/screens/fit/mainmenu-19x9.png
scene RatePreview
press star4
frames 1
screenshot docs/screens/fit/ratePopUp-19x9.png
set store LevelCompletedNo 5
scene MapScene
wait 0.6
screenshot docs/screens/fit/map-19x9.png
scene CreatingElements
until enabled yesBtn 2
screenshot docs/screens/fit/kitchen-dialogue-19x9.png
press yesBtn
until offered flour 10
wait 0.3
screenshot docs/screens/fit/kitchen-19x9.png
set store TotalCoins 40
set store IsRated 1
scene ServingScene
set field levelNo 1
set field customerNo 1
set field coinNo 10
until enabled closeTargetBtn 5
wait 0.5
screenshot docs/screens/fit/serving-target-card-19x9.png
press closeTargetBtn
until enabled catPrompt|dogPrompt|raccoonPrompt 10
wait 0.5
screenshot docs/screens/fit/serving-19x9.png
scene GiftScene
wait 1
screenshot docs/screens/fit/gifts-19x9.png

# Last: taking the test interstitial away by hand leaves the ads thinking it is
# still up, which would hide the pause buttons in the scenes above.
set size 1024 768
scene loading
frames 1
util destroyObject adCard
wait 0.5
screenshot docs/screens/fit/loading-4x3.png
set size 2340 1080
scene loading
frames 1
util destroyObject adCard
wait 0.5
screenshot docs/screens/fit/loading-19x9.png
