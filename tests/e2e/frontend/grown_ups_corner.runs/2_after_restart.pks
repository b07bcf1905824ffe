# Opened again, the game remembers the corner: Spanish words and voice, the
# volumes and the reminder as chosen, the progress as started again.
include ../gate_words.inc
scene MainMenu
frames 2
expect text title "Cocina de Pizza"
expect store TotalCoins = 10
press cornerBtn
expect text gatePrompt "Adultos: toquen estos números"
call pass_gate_es
expect active grownUpsCorner
expect text languageName "Español"
expect store MusicVolume = 2
expect store EffectsVolume = 3
expect store BreakMinutes = 30
# Back to English for the next family.
press flag_en
expect text title "Pizza Kitchen"
expect store Language = 1
expect errors = 0
