# The dough from the arrival to the last shape cut from it: each drop (and the
# mixer's button) starts its task, which ends by offering the next object.
# Cutting the vegetables is not built yet, so the kitchen ends with the finished
# dough for now, with the next button to the map.
# A drag waits one frame after an offer: the drag component starts in the next
# frame, as a child could not touch sooner either.
scene CreatingElements
until enabled yesBtn 2
press yesBtn
until offered flour 10
frames 1
# A flour let go beside the bowl goes back and stays offered.
drag flour tomato
expect offered flour
drag flour yeastRect
expect not offered flour
until scale flourLayer 1 1 10
until offered yeast 10
frames 1
expect pos flour -3.2 1.9
expect order flour 4
drag yeast yeastRect
until offered salt 15
frames 1
expect scale yeast 0.8 0.8
expect pos stainer -2.6 3.6
expect scale yeastLayer 1 1
drag salt yeastRect
until offered oil 15
frames 1
expect scale salt 1 1
expect order salt 11
expect pos salt -2.255 1.615
drag oil yeastRect
until offered waterJug 15
frames 1
expect order oil 10
expect visible oil
expect not visible openOilBottle
drag waterJug yeastRect
until offered tableNapkin 15
frames 1
expect order waterJug 7
expect order water 8
expect field soundCount = 6
# The napkin covers the bowl at once; the camera zooms out and the clock runs.
drag tableNapkin yeastRect
expect visible bowlNapkin
expect alpha bowlNapkin 1
expect visible doughMixture1
expect scale flourLayer 0 0
expect timescale 1
until scale clock 1 1 5
until offered bowlNapkin 20
frames 1
expect scale clock 0 0
expect field soundCount = 7
drag bowlNapkin tableNapkin
expect visible tableNapkin
expect not visible bowlNapkin
expect offered doughBowl
# The bowl may be dragged while the camera zooms out; aim once it has stopped.
expect timescale 1
until timescale 2 5
drag doughBowl doughBowlInd 1
until pos doughBowl -3.86 -1.42 5
until order doughBowl 30 2
expect order doughBowlFront 34
# Under the mixer the button wakes with its hint; the way out stays shut.
until enabled mixerOnBtn 5
expect visible mixerBtnInd
expect not visible nextBtn
expect field soundCount = 0
press mixerOnBtn
expect not enabled mixerOnBtn
expect not visible mixerBtnInd
expect scale mixerOnBtn 1 0.75
expect sound machine1_s
# The lumps turn into dough, one picture after another.
until alpha doughMixture7 1 30
expect alpha doughMixture1 0
until offered doughBowl 10
frames 1
expect not sound machine1_s
expect alpha doughMixture6 0
expect scale mixerOnBtn 1 1
expect pos doughBowl -2.6 -1.5
expect field mixingDone = true
expect field doughType = circular
expect field soundCount = 2
expect not visible nextBtn
# The bowl pours the first dough on the board and the rolling pin rolls in.
drag doughBowl board
expect not offered doughBowl
until visible doughPiece1 5
until offered rollingPin 10
frames 1
expect scale doughPiece1 1 1
expect scale doughMixture7 0.85 0.85
expect pos doughBowl -2.6 -1.5
expect rot doughBowl 0
expect order doughBowlFront 43
expect field soundCount = 3
# The pin rolls the dough flat; the round base leaves and the bowl is offered again.
drag rollingPin board
expect not offered rollingPin
until sound rolling_s 5
until alpha circularDough 1 10
until offered doughBowl 10
frames 1
expect not sound rolling_s
expect alpha circularDough 0
expect alpha doughPiece5 0
expect field doughType = kitty
expect field soundCount = 4
expect not visible nextBtn
# The second pass pours less and is rolled flat for the kitty mould.
drag doughBowl board
until offered rollingPin 10
frames 1
expect scale doughMixture7 0.7 0.7
drag rollingPin board
until offered kittyMould 15
frames 1
expect alpha doughPiece5 1
expect not sound rolling_s
expect field soundCount = 6
# Each mould cuts its shape, and the next mould appears for the next pass.
drag kittyMould board
expect not offered kittyMould
until visible kittyDough 5
expect alpha doughPiece5 0
until offered doughBowl 15
frames 1
expect not visible kittyDough
expect scale heartMould 1 1
expect field doughType = heart
drag doughBowl board
until offered rollingPin 10
frames 1
expect scale doughMixture7 0.55 0.55
drag rollingPin board
until offered heartMould 15
frames 1
drag heartMould board
until offered doughBowl 15
frames 1
expect scale starMould 1 1
expect field doughType = star
drag doughBowl board
until offered rollingPin 10
frames 1
expect scale doughMixture7 0.4 0.4
drag rollingPin board
until offered starMould 15
frames 1
drag starMould board
# The finished dough: the pin leaves and the camera turns to the cutting board.
until visible nextBtn 20
expect pos rollingPin 6.5 -1.6
expect not offered tomato
expect enabled nextBtn
press nextBtn
until scene MapScene 1
expect errors = 0
