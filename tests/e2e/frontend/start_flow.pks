# The app opens at the splash: the logo drops onto the table with a doink,
# squashes, springs back and rests; 2.7 s after the start the policy screen
# shows, and its play button opens the main menu.
expect scene Splash
expect pos Logo 0 5.6
wait 0.6
expect pos Logo 0 -2.38
wait 1.9
expect scene Splash
until scene Policies 0.5
expect timescale 1
press playBtn
expect scene MainMenu
frames 1
# The menu's buttons sleep for a second; the ads are set up and analytics starts.
expect not enabled playBtn
expect not enabled rateBtn
expect enabled soundBtn
expect log "analytics"
expect sound music
wait 1.05
expect enabled playBtn
expect enabled rateBtn
# The mascot waves (its long-idle state) until play is pressed.
until rot mascotArmR 145 10 3
press playBtn
until rot mascotArmR 14 4 3
