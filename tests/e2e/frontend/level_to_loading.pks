# An open level stores its number and targets and shows the loading scene,
# which opens the restaurant 2.5 s later.
scene MainMenu
# The menu sets the ads up, so an interstitial is ready for the loading scene.
frames 1
set store LevelCompletedNo 13
scene MapScene
wait 0.52
press level13
expect scene loading
frames 1
expect field levelNo = 13
expect field coinNo = 130
expect field customerNo = 5
expect field sceneToLoad = ServingScene
expect timescale 1
# The loading scene shows the prepared interstitial; the game goes on counting under it.
expect log "test ad shown"
expect active adCard
wait 2.4
expect scene loading
wait 0.2
expect scene ServingScene
expect errors = 0
# The child closes the ad.
until active adCloseBtn 10
press adCloseBtn
expect not active adCard
# Level 1 carries its own targets.
scene MapScene
wait 0.52
press level1
expect field levelNo = 1
expect field coinNo = 10
expect field customerNo = 1
expect scene loading
