# Writes the pictures of the screen details that are easy to get wrong into
# docs/screens/detail/, at 16:9 (1280 x 720), 4:3 (1024 x 768) and 21:9
# (2520 x 1080), and the turn picture on an upright phone (run from the repo root):
#   pizza-kitchen --headless --seed 1 --script docs/screens/take-detail-screens.pks
# The kitchen: the parked dialogue out of sight at 21:9, the cheer's sparkles on
# the poured dough, the jug half empty after the dough and empty after the pan,
# the chef's hands clear of the jug. The restaurant: no empty tray on the counter
# while the customer eats, the patience bar's rounded end. The main menu: the
# grown-ups' corner's shade over the test banner, the turn picture over everything.
include ../../tests/e2e/restaurant/steps.inc
include ../../tests/e2e/frontend/gate_words.inc
scene CreatingElements
until enabled yesBtn 2
press yesBtn
until pos spice3 1.842 2.713 5
set size 1280 720
frames 1
screenshot docs/screens/detail/kitchen-arrived-16x9.png
set size 1024 768
frames 1
screenshot docs/screens/detail/kitchen-arrived-4x3.png
set size 2520 1080
frames 1
screenshot docs/screens/detail/kitchen-arrived-21x9.png
set size 1280 720
frames 1
wait 2.5
until offered flour 10
frames 1
drag flour yeastRect
wait 1.2
until scale flourLayer 1 1 10
until offered yeast 10
wait 0.4
frames 1
drag yeast yeastRect
until offered salt 15
frames 1
drag salt yeastRect
until offered oil 15
frames 1
drag oil yeastRect
until offered waterJug 15
frames 1
drag waterJug yeastRect
until offered tableNapkin 15
set size 1280 720
frames 1
screenshot docs/screens/detail/kitchen-jug-half-16x9.png
set size 1024 768
frames 1
screenshot docs/screens/detail/kitchen-jug-half-4x3.png
set size 2520 1080
frames 1
screenshot docs/screens/detail/kitchen-jug-half-21x9.png
set size 1280 720
frames 1
frames 1
drag tableNapkin yeastRect
until scale clock 1 1 5
wait 0.8
until offered bowlNapkin 20
frames 1
drag bowlNapkin tableNapkin
wait 0.8
drag doughBowl doughBowlInd 1
until pos doughBowl -3.86 -1.42 5
until order doughBowl 30 2
until enabled mixerOnBtn 5
press mixerOnBtn
until alpha doughMixture7 1 30
until offered doughBowl 10
frames 1
drag doughBowl board
wait 1.25
set size 1280 720
frames 1
screenshot docs/screens/detail/kitchen-pour-sparkles-16x9.png
set size 1024 768
frames 1
screenshot docs/screens/detail/kitchen-pour-sparkles-4x3.png
set size 2520 1080
frames 1
screenshot docs/screens/detail/kitchen-pour-sparkles-21x9.png
set size 1280 720
frames 1
until visible doughPiece1 5
until offered rollingPin 10
frames 1
drag rollingPin board
until sound rolling_s 5
until alpha circularDough 1 10
until offered doughBowl 10
frames 1
drag doughBowl board
until offered rollingPin 10
frames 1
drag rollingPin board
until offered kittyMould 15
frames 1
drag kittyMould board
until visible kittyDough 5
until offered doughBowl 15
frames 1
drag doughBowl board
until offered rollingPin 10
frames 1
drag rollingPin board
until offered heartMould 15
frames 1
drag heartMould board
until offered doughBowl 15
frames 1
drag doughBowl board
until offered rollingPin 10
frames 1
drag rollingPin board
until offered starMould 15
frames 1
drag starMould board
until offered tomato 20
frames 1
drag tomato cuttingBoard
until offered knife 10
frames 1
drag knife onion
drag knife tomato
until visible tcp1 2
wait 0.45
wait 0.1
until visible tcp6 5
until offered TCP 5
frames 1
drag TCP TCPInd
frames 1
drag onion cuttingBoard
until offered knife 10
frames 1
drag knife capsicum
drag knife onion
until visible ocp6 10
until offered OCP 5
frames 1
drag OCP OCPInd
frames 1
drag capsicum cuttingBoard
until offered knife 10
frames 1
drag knife capsicum
until visible ccp6 10
until offered CCP 5
frames 1
drag CCP CCPInd
until offered TCP 10
frames 1
drag TCP TCPInd
frames 1
press stoveOnBtn
frames 1
drag oil yeastRect
drag oil pan
until visible openOilBottle 5
until offered waterJug 20
frames 1
drag waterJug yeastRect
drag waterJug pan
until offered spice1 20
set size 1280 720
frames 1
screenshot docs/screens/detail/kitchen-jug-empty-16x9.png
set size 1024 768
frames 1
screenshot docs/screens/detail/kitchen-jug-empty-4x3.png
set size 2520 1080
frames 1
screenshot docs/screens/detail/kitchen-jug-empty-21x9.png
set size 1280 720
frames 1
frames 1
drag spice1 pan
until offered spice2 20
frames 1
drag spice2 pan
wait 1.0
until offered spice3 20
frames 1
drag spice3 pan
until offered panLid 20
frames 1
drag panLid pan
until scale clock 1 1 10
wait 1.0
until offered panLid 30
frames 1
drag panLid pan
drag panLid panLidInd
until offered pan 20
frames 1
drag pan mixerBowl
wait 1.6
until offered mixerBowl 20
frames 1
drag mixerBowl mixerBowlInd
until enabled mixerOnBtn 10
press mixerOnBtn
until alpha tomatoPuree5 1 20
until alpha tomatoPuree4 0 20
until sound tada 10
until enabled nextBtn 10
wait 0.5
set size 1280 720
frames 1
screenshot docs/screens/detail/kitchen-celebration-16x9.png
set size 1024 768
frames 1
screenshot docs/screens/detail/kitchen-celebration-4x3.png
set size 2520 1080
frames 1
screenshot docs/screens/detail/kitchen-celebration-21x9.png
set size 1280 720
frames 1

scene MainMenu
frames 2
set store HintShown 1
set store IsRated 1
scene ServingScene
set field levelNo 4
set field customerNo 2
set field coinNo 40
call close_card
call serve
until visible eatMask3 5
set size 1280 720
frames 1
screenshot docs/screens/detail/serving-meal-16x9.png
set size 1024 768
frames 1
screenshot docs/screens/detail/serving-meal-4x3.png
set size 2520 1080
frames 1
screenshot docs/screens/detail/serving-meal-21x9.png
set size 1280 720
frames 1
until visible coinsBtn 15
press coinsBtn
until enabled catPrompt|dogPrompt|raccoonPrompt 15
call press_bubble
until pos sceneCamera -15 0 -10 0.01 2
until pos referencePopUp 0 0 0 0.01 2
press refCloseBtn
set timescale 4
wait 12
set timescale 1
set size 1280 720
frames 1
screenshot docs/screens/detail/station-time-bar-16x9.png
set size 1024 768
frames 1
screenshot docs/screens/detail/station-time-bar-4x3.png
set size 2520 1080
frames 1
screenshot docs/screens/detail/station-time-bar-21x9.png
set size 1280 720
frames 1
scene MainMenu
frames 2
press cornerBtn
call pass_gate_en
until active grownUpsCorner 2
wait 0.5
set size 1280 720
frames 1
screenshot docs/screens/detail/corner-over-banner-16x9.png
set size 1024 768
frames 1
screenshot docs/screens/detail/corner-over-banner-4x3.png
set size 2520 1080
frames 1
screenshot docs/screens/detail/corner-over-banner-21x9.png
set size 1080 2340
frames 1
screenshot docs/screens/detail/corner-over-banner-upright.png
set size 1280 720
frames 1
