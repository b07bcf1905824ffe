# The play-time reminder: with 15 minutes chosen and the time up in the middle
# of a drag, nothing shows until the finger lifts; then the break card and its
# voice come, game time stands still, and the game goes to the main menu.
scene MainMenu
frames 2
set store BreakMinutes 15
scene CreatingElements
until enabled yesBtn 3
press yesBtn
until offered flour 10
frames 1
# Time is almost up: 14:59 played.
set field playedSeconds 899
down flour
move 0 0
frames 90
expect field playedSeconds > 900
expect not active breakCard
expect not log "time for a break"
up
frames 2
expect active breakCard
expect log "time for a break"
expect timescale 0
until sound breakVoice 1
expect soundfile breakVoice "/breakTime.wav"
screenshot docs/screens/break-reminder.png
until scene MainMenu 8
frames 2
expect not active breakCard
expect field playedSeconds < 1
expect timescale 1
# Off: however long the play, no card.
set store BreakMinutes 0
set field playedSeconds 5000
frames 30
expect not active breakCard
expect errors = 0
