# A grown-up opens the corner through the gate and chooses: music two steps
# down, effects one down, voice already full, Spanish, a 30-minute reminder.
# Starting again asks twice; "no" keeps the progress, "yes" writes a first
# start's values and keeps the choices.
include ../gate_words.inc
scene MainMenu
frames 2
set store TotalCoins 55
set store LevelCompletedNo 4
set store ToyCount2 3
press cornerBtn
expect active parentGate
expect not active grownUpsCorner
call pass_gate_en
expect not active parentGate
expect active grownUpsCorner
expect text languageName "English"
press musicDown
press musicDown
press effectsDown
press voiceUp
expect store MusicVolume = 2
expect store EffectsVolume = 3
expect store VoiceVolume = 4
press remind_30
expect store BreakMinutes = 30
press flag_es
expect store Language = 2
expect text languageName "Español"
expect text cornerTitle "Para adultos"
expect text title "Cocina de Pizza"
press startAgainBtn
expect active cornerConfirm
press confirmNoBtn
expect not active cornerConfirm
expect store TotalCoins = 55
press startAgainBtn
press confirmYesBtn
expect not active cornerConfirm
expect store TotalCoins = 10
expect store LevelCompletedNo = 0
expect store ToyCount2 = 0
expect store HintShown = 0
expect store MusicVolume = 2
expect store Language = 2
press cornerCloseBtn
expect not active grownUpsCorner
expect errors = 0
