# The whole kitchen, from the dialogue to the map: the dough, the vegetables and
# the sauce. Each drop (and each button) starts its task, which ends by offering
# the next object; each row checks what its task promises.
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
# The cheer sparkles over the bowl the flour went into, not where the camera looks.
expect pos task_p -1.94 2.35
frames 1
expect pos flour -3.2 1.9
expect order flour 4
drag yeast yeastRect
until offered salt 15
frames 1
expect scale yeast 0.8 0.8
expect pos stainer -2.6 3.6
expect not visible stainer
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
# Half the jug went into the dough.
expect scale water 1 0.5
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
# The bowl may be dragged while the camera still zooms out: once its place under
# the mixer has come into view, the finger follows that place as the camera moves.
expect timescale 1
wait 0.8
expect timescale 1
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
# The sparkles burst on the board, where the dough landed.
expect pos task_p -0.924 -1.7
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
# Row 18: the finished dough. The pin leaves, the camera turns to the cutting
# board at time scale 1, and the tomato is offered; the way out still waits.
until timescale 1 5
until offered tomato 20
frames 1
expect pos rollingPin 6.5 -1.6
expect not visible rollingPin
expect order rollingPin 50
expect not visible nextBtn
expect not enabled nextBtn
expect field doughType = star
# Row 19: the tomato settles on the board and the knife comes to rest beside it.
drag tomato cuttingBoard
expect not offered tomato
until offered knife 10
frames 1
expect pos tomato 2.4 -0.9
expect order tomato 40
expect order knife 70
expect pos knife 3.85 -0.9
expect rot knife -90
expect not visible tomatoInd
# The knife cannot cut out of turn: over the onion it starts nothing.
drag knife onion
expect offered knife
expect pos knife 3.85 -0.9
expect visible tomato
# Over the tomato it chops: one cut stage and one slice per second of game time.
drag knife tomato
expect not offered knife
until visible tcp1 2
expect timescale 2
expect field doCutting = true
expect visible tomatoCutPiece1
expect not visible tomato
expect not visible tcp2
wait 0.45
expect not visible tcp2
wait 0.1
expect visible tcp2
expect visible tomatoCutPiece2
expect not visible tomatoCutPiece1
until visible tcp6 5
expect not visible tomatoCutPiece5
until offered TCP 5
frames 1
expect field doCutting = false
expect pos knife 3.85 -0.9
expect rot knife -90
# Row 20: the slices land each on its own mark; the onion is next.
drag TCP TCPInd
expect not offered TCP
expect pos TCP 4.05 -1.7
expect order TCP 0
expect pos tcp1 0 0.36
expect scale tcp1 0.8 0.8
expect order tcp1 6
expect pos tcp6 0.312 0.18
expect scale TCPInd 0 0
expect field tomatoCuttingDone = true
expect field onionCuttingDone = false
expect offered onion
# Row 21: the onion, the knife (already at rest) and the onion's slices, turned as their slots.
frames 1
drag onion cuttingBoard
until offered knife 10
frames 1
expect pos onion 2.4 -0.9
expect pos knife 3.85 -0.9
drag knife capsicum
expect offered knife
drag knife onion
until visible ocp6 10
until offered OCP 5
frames 1
drag OCP OCPInd
expect rot OCP 81
expect pos OCP 5.2 -1.7
expect pos ocp3 -0.312 -0.18
expect order ocp3 6
expect field onionCuttingDone = true
expect offered capsicum
# Row 22: the capsicum; its slices land mirrored; then the camera zooms out,
# the knife leaves and the tomato's slots move over the pan.
frames 1
drag capsicum cuttingBoard
until offered knife 10
frames 1
drag knife capsicum
until visible ccp6 10
until offered CCP 5
frames 1
drag CCP CCPInd
expect rot CCP 85
expect pos ccp2 -0.312 0.18
expect field capsicumCuttingDone = true
expect not offered TCP
until timescale 1 2
until offered TCP 10
frames 1
expect pos knife 6 -0.9
expect not visible knife
expect pos TCPInd 3.5 2.5
expect scale tcp4Ind 0.35 0.35
expect pos tcp4Ind 0.307 0.076
expect order pan 3
# Row 23: the second landing puts the slices into the pan and wakes the stove.
expect not enabled stoveOnBtn
drag TCP TCPInd
expect pos TCP 3.5 2.5
expect scale tcp1 0.35 0.35
expect pos tcp1 -0.222 0.08
expect enabled stoveOnBtn
expect pulsing stoveOnBtn
expect not offered onion
# Row 24: the stove.
frames 1
press stoveOnBtn
expect not enabled stoveOnBtn
expect not pulsing stoveOnBtn
expect scale stoveOnBtn 1.05 1.05
expect sound cooking3_s
expect pos oilInd 2.8 2.9
expect rot oilInd -70
expect scale oilInd 0.4 0.4
expect offered oil
# Row 25: after the cutting the oil and the jug start nothing over the dough
# bowl; over the pan they pour into it.
frames 1
drag oil yeastRect
expect offered oil
expect pos oil -2.587 1.879
drag oil pan
expect not offered oil
until visible openOilBottle 5
# The camera zooms onto the stove at time scale 1.
until timescale 1 10
until offered waterJug 20
frames 1
expect visible oil
expect not visible openOilBottle
expect pos oil -2.587 1.879
expect order oil 10
expect scale oilPanLayer 1 1
# Its hint bobs from its new place over the pan, at most 0.2 below it.
expect pos waterJugInd 4 2.657 0 0.11
expect rot waterJugInd 40
expect scale waterJugInd 0.8 0.8
expect sound cooking2_s
drag waterJug yeastRect
expect offered waterJug
drag waterJug pan
until offered spice1 20
frames 1
expect not visible waterJugInd
expect scale waterPanLayer 1 1
expect pos waterJug -0.944 2.089
expect scale waterJug 1 1
expect order waterJug 7
expect sound cooking1_s
# The rest of the water went into the pan: the jug is empty.
expect scale water 1 0
expect pos task_p 3.137 2.598
# Row 26: the three spices, one after the other.
drag spice1 pan
until offered spice2 20
frames 1
expect pos spice1 1.392 2.515
expect order spice1 10
expect rot spice1 0
expect scale spice1 1 1
drag spice2 pan
until offered spice3 20
frames 1
expect order spice2 9
drag spice3 pan
until offered panLid 20
frames 1
expect pos spice3 1.85 2.713
expect order spice3 8
# Row 27: the lid goes on, the clock runs while the sauce cooks, and the lid's
# second drop goes to its place on the shelf.
expect field LidDone = false
drag panLid pan
until timescale 1 2
until scale clock 1 1 10
until offered panLid 30
frames 1
expect field LidDone = true
expect scale clock 0 0
expect visible tomatoPuree3
expect not visible oilPanLayer
expect not visible waterPanLayer
expect scale TCP 0 0
expect pos panLidInd 0.202 2.131
drag panLid pan
expect offered panLid
drag panLid panLidInd
until timescale 1 5
until offered pan 20
frames 1
expect pos panLid 0.202 2.131
expect pos mixerBowl 0.5 -1.88
expect order board 35
expect not sound cooking1_s
expect not sound cooking3_s
# Row 28: the pan pours the sauce into the blender bowl, the bowl goes under the mixer.
drag pan mixerBowl
until offered mixerBowl 20
frames 1
expect scale tomatoPuree4 1 1
expect scale tomatoPuree3 0 0
expect pos pan 3.137 2.598
expect rot pan 0
expect order pan 3
expect order panFront 8
drag mixerBowl mixerBowlInd
until enabled mixerOnBtn 10
expect pulsing mixerOnBtn
expect pos mixerBowl -3.8 -1.42
expect order mixerBowl 41
expect order tomatoPuree4 45
expect order mixerBowlLayer 49
# Row 29: the blend, then the cheer at time scale 1 and the next button spun in.
press mixerOnBtn
expect not enabled mixerOnBtn
expect scale mixerOnBtn 1 0.75
until alpha tomatoPuree5 1 20
until alpha tomatoPuree4 0 20
until timescale 1 10
until sound tada 10
until enabled nextBtn 10
expect visible nextBtn
expect pos nextBtn 4 2.5
expect rot nextBtn 0
expect alpha tomatoPuree5 1 0
expect alpha tomatoPuree4 0 0
expect scale mixerOnBtn 1 1
expect timescale 1
wait 1.5
expect timescale 1
# The chef touched for fun giggles in that frame and squishes; the next
# button still waits for its own press.
press Body
expect answered giggle_s
wait 0.1
expect not scale Body 0.7 0.7 0.005
until scale Body 0.7 0.7 0.0001 1
expect scene CreatingElements
expect enabled nextBtn
# Row 30: the next button leaves for the map and clears the kitchen's progress.
press nextBtn
until scene MapScene 2
expect field tomatoCuttingDone = false
expect field capsicumCuttingDone = false
expect field LidDone = false
expect field mixingDone = false
expect field doughType = ""
# Into the kitchen again: the chain starts at the flour, and the oil and the
# jug go to the dough bowl again.
press menuBtn
until scene MainMenu 2
until enabled playBtn 5
press playBtn
until scene CreatingElements 3
until enabled yesBtn 5
press yesBtn
until offered flour 15
frames 1
drag flour yeastRect
until offered yeast 15
frames 1
drag yeast yeastRect
until offered salt 15
frames 1
drag salt yeastRect
until offered oil 15
frames 1
drag oil yeastRect
until scale oilLayerInBowl 1 1 10
until offered waterJug 15
frames 1
drag waterJug yeastRect
until scale waterLayer 1 1 10
until offered tableNapkin 15
# A new visit brings a full jug: half of it has gone into the dough again.
expect scale water 1 0.5
expect scale oilPanLayer 0 0
expect errors = 0
