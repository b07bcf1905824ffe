# Yes: the dialogue leaves, the tools and ingredients slide onto the tables one
# after another, the last one's arrival cheers, and a second later the camera
# zooms onto the dough table (at time scale 1 while it zooms) and the flour is
# offered. Nothing could be dragged before it.
scene CreatingElements
until enabled yesBtn 2
press yesBtn
# One answer: both buttons sleep, so nothing can come in twice.
expect not enabled yesBtn
expect not enabled noBtn
expect pos PlayDialogue -9.5 0
# Parked beside the view it is hidden too: a 21:9 phone shows that far out.
expect not visible PlayDialogue|yesBtn|noBtn
expect not offered flour
until pos board -0.924 -1.7 2
expect not pos spice3 1.842 2.713
until pos spice3 1.842 2.713 5
# Nothing can be dragged before the flour is offered.
drag salt yeastRect 0.2
expect pos salt -2.255 1.615
expect not visible saltInd
expect pos flour -3.2 1.9
expect pos tomato 4.369 0
until field soundCount = 1 1
until log "objectsArrived" 2
expect logcount "objectsArrived" = 1
expect timescale 1
expect offered flour
expect pulsing flour
expect not offered yeast
expect not visible nextBtn
until timescale 2 5
# The camera may still be travelling when the zoom is done.
until pos sceneCamera -2.4 1.6 2
expect errors = 0
