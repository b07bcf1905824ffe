# The map marks exactly the levels passed, the next one pulses gently, and a
# locked level still shows its number beside its padlock.
scene MapScene
# Nothing passed yet: no marks, level 1 pulses.
set store LevelCompletedNo 0
scene MapScene
frames 2
expect pulsing level1
expect not pulsing level2
expect not visible passMark1
expect not visible passMark2
expect not visible passMark13
expect visible levelNum2
expect visible lock2
# Levels 1 to 4 passed: their marks, level 5 pulses, 6 to 13 locked and numbered.
set store LevelCompletedNo 4
scene MapScene
frames 2
expect visible passMark1
expect visible passMark2
expect visible passMark3
expect visible passMark4
expect not visible passMark5
expect not visible passMark6
expect not visible passMark7
expect not visible passMark8
expect not visible passMark9
expect not visible passMark10
expect not visible passMark11
expect not visible passMark12
expect not visible passMark13
expect pulsing level5
expect not pulsing level4
expect not pulsing level6
expect not pulsing level1
expect visible levelFace5
expect not visible lock5
expect visible lock6
expect visible lock13
expect visible levelNum6
expect visible levelNum7
expect visible levelNum8
expect visible levelNum9
expect visible levelNum10
expect visible levelNum11
expect visible levelNum12
expect visible levelNum13
# The pulse is slow and small: 8% bigger after 0.8 s, and back after another 0.8 s.
wait 0.8
expect scale level5 1.08 1.08 0.01
wait 0.8
expect scale level5 1 1 0.01
# The marks change nothing of what can be pressed.
expect enabled level5
expect enabled level4
expect not enabled level6
press level5
until scene loading 2
expect field levelNo = 5
# Every level passed: thirteen marks and no pulse (nothing is next).
set store LevelCompletedNo 13
scene MapScene
frames 2
expect visible passMark1
expect visible passMark7
expect visible passMark13
expect not pulsing level1
expect not pulsing level13
# A damaged stored value opens nothing, so it marks nothing and nothing pulses.
set store LevelCompletedNo 99
scene MapScene
frames 2
expect not visible passMark1
expect not pulsing level1
expect errors = 0
