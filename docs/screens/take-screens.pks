# Writes the front end's screenshots into docs/screens/ (run from the repo root):
#   pizza-kitchen --headless --script docs/screens/take-screens.pks
scene Splash
wait 1.2
screenshot docs/screens/splash.png
scene Policies
frames 2
screenshot docs/screens/policies.png
press policyBtn
frames 1
screenshot docs/screens/parentGate.png
scene MainMenu
wait 1.5
screenshot docs/screens/mainmenu.png
scene RatePreview
wait 0.6
press star4
frames 1
screenshot docs/screens/ratePopUp.png
scene loading
frames 1
# The test interstitial covers the scene; take it away to show what is under it.
util destroyObject adCard
wait 0.5
screenshot docs/screens/loading.png
# A first visit: only level 1 open, and it pulses.
set store LevelCompletedNo 0
scene MapScene
wait 0.6
screenshot docs/screens/map-fresh.png
# Five levels passed: their stars, level 6 pulses, the rest locked with their numbers.
set store LevelCompletedNo 5
scene MapScene
wait 0.6
screenshot docs/screens/map.png
