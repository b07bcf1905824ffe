# The pause button in the kitchen stops the arrival sequence where it is and
# the time scale the kitchen runs at; continue goes on from the same frame.
# Home from the card clears the kitchen's flags as the way to the map does.
scene CreatingElements
until enabled yesBtn 2
press yesBtn
until pos board -0.924 -1.7 2
expect not pos spice3 1.842 2.713
expect timescale 2
press pauseBtn
expect active pauseCard
expect timescale 0
screenshot pause-kitchen.png
wait 8
# Nothing of the arrival went on under the card.
expect not pos spice3 1.842 2.713
expect not log "objectsArrived"
press pauseContinueBtn
expect not active pauseCard
expect timescale 2
until pos spice3 1.842 2.713 5
until log "objectsArrived" 2
expect timescale 1
until timescale 2 5
# The back key opens the card; the card gives back the zoom's time scale.
back
expect active pauseCard
expect timescale 0
press pauseContinueBtn
expect timescale 2
# Map from the card clears every kitchen flag and pays nothing.
set field tomatoCuttingDone true
set field doughType star
set store TotalCoins 3
press pauseBtn
press pauseMapBtn
until scene MapScene 2
expect field tomatoCuttingDone = false
expect field doughType = ""
expect store TotalCoins = 3
# Home from the card does the same.
scene CreatingElements
until enabled yesBtn 2
set field onionCuttingDone true
set field pieceCount 3
back
press pauseHomeBtn
until scene MainMenu 2
expect field onionCuttingDone = false
expect field pieceCount = 0
expect errors = 0
