# The level map opens the levels up to one past the last one passed; only
# those can be pressed, a second (of game time) after the map shows.
scene MapScene
# Nothing passed yet: level 1 only.
set store LevelCompletedNo 0
scene MapScene
frames 1
expect timescale 2
expect not visible lock1
expect visible levelFace1
expect visible lock2
expect not visible levelFace2
expect visible lock3
expect not visible levelFace3
expect visible lock4
expect not visible levelFace4
expect visible lock5
expect not visible levelFace5
expect visible lock6
expect not visible levelFace6
expect visible lock7
expect not visible levelFace7
expect visible lock8
expect not visible levelFace8
expect visible lock9
expect not visible levelFace9
expect visible lock10
expect not visible levelFace10
expect visible lock11
expect not visible levelFace11
expect visible lock12
expect not visible levelFace12
expect visible lock13
expect not visible levelFace13
# 1 s of game time at time scale 2.
expect not enabled level1
wait 0.52
expect enabled level1
expect not enabled level2
expect not enabled level3
expect not enabled level4
expect not enabled level5
expect not enabled level6
expect not enabled level7
expect not enabled level8
expect not enabled level9
expect not enabled level10
expect not enabled level11
expect not enabled level12
expect not enabled level13
# Level 5 passed: levels 1 to 6.
set store LevelCompletedNo 5
scene MapScene
frames 1
expect timescale 2
expect not visible lock1
expect visible levelFace1
expect not visible lock2
expect visible levelFace2
expect not visible lock3
expect visible levelFace3
expect not visible lock4
expect visible levelFace4
expect not visible lock5
expect visible levelFace5
expect not visible lock6
expect visible levelFace6
expect visible lock7
expect not visible levelFace7
expect visible lock8
expect not visible levelFace8
expect visible lock9
expect not visible levelFace9
expect visible lock10
expect not visible levelFace10
expect visible lock11
expect not visible levelFace11
expect visible lock12
expect not visible levelFace12
expect visible lock13
expect not visible levelFace13
# 1 s of game time at time scale 2.
expect not enabled level1
wait 0.52
expect enabled level1
expect enabled level2
expect enabled level3
expect enabled level4
expect enabled level5
expect enabled level6
expect not enabled level7
expect not enabled level8
expect not enabled level9
expect not enabled level10
expect not enabled level11
expect not enabled level12
expect not enabled level13
# Level 12 passed: all thirteen.
set store LevelCompletedNo 12
scene MapScene
frames 1
expect timescale 2
expect not visible lock1
expect visible levelFace1
expect not visible lock2
expect visible levelFace2
expect not visible lock3
expect visible levelFace3
expect not visible lock4
expect visible levelFace4
expect not visible lock5
expect visible levelFace5
expect not visible lock6
expect visible levelFace6
expect not visible lock7
expect visible levelFace7
expect not visible lock8
expect visible levelFace8
expect not visible lock9
expect visible levelFace9
expect not visible lock10
expect visible levelFace10
expect not visible lock11
expect visible levelFace11
expect not visible lock12
expect visible levelFace12
expect not visible lock13
expect visible levelFace13
# 1 s of game time at time scale 2.
expect not enabled level1
wait 0.52
expect enabled level1
expect enabled level2
expect enabled level3
expect enabled level4
expect enabled level5
expect enabled level6
expect enabled level7
expect enabled level8
expect enabled level9
expect enabled level10
expect enabled level11
expect enabled level12
expect enabled level13
# Every level passed: all thirteen.
set store LevelCompletedNo 13
scene MapScene
frames 1
expect timescale 2
expect not visible lock1
expect visible levelFace1
expect not visible lock2
expect visible levelFace2
expect not visible lock3
expect visible levelFace3
expect not visible lock4
expect visible levelFace4
expect not visible lock5
expect visible levelFace5
expect not visible lock6
expect visible levelFace6
expect not visible lock7
expect visible levelFace7
expect not visible lock8
expect visible levelFace8
expect not visible lock9
expect visible levelFace9
expect not visible lock10
expect visible levelFace10
expect not visible lock11
expect visible levelFace11
expect not visible lock12
expect visible levelFace12
expect not visible lock13
expect visible levelFace13
# 1 s of game time at time scale 2.
expect not enabled level1
wait 0.52
expect enabled level1
expect enabled level2
expect enabled level3
expect enabled level4
expect enabled level5
expect enabled level6
expect enabled level7
expect enabled level8
expect enabled level9
expect enabled level10
expect enabled level11
expect enabled level12
expect enabled level13
# Level 5 and then level 2 passed: the store holds 2, so levels 1 to 3.
set store LevelCompletedNo 2
scene MapScene
frames 1
expect timescale 2
expect not visible lock1
expect visible levelFace1
expect not visible lock2
expect visible levelFace2
expect not visible lock3
expect visible levelFace3
expect visible lock4
expect not visible levelFace4
expect visible lock5
expect not visible levelFace5
expect visible lock6
expect not visible levelFace6
expect visible lock7
expect not visible levelFace7
expect visible lock8
expect not visible levelFace8
expect visible lock9
expect not visible levelFace9
expect visible lock10
expect not visible levelFace10
expect visible lock11
expect not visible levelFace11
expect visible lock12
expect not visible levelFace12
expect visible lock13
expect not visible levelFace13
# 1 s of game time at time scale 2.
expect not enabled level1
wait 0.52
expect enabled level1
expect enabled level2
expect enabled level3
expect not enabled level4
expect not enabled level5
expect not enabled level6
expect not enabled level7
expect not enabled level8
expect not enabled level9
expect not enabled level10
expect not enabled level11
expect not enabled level12
expect not enabled level13
# A shut level does nothing when pressed.
press level4
wait 0.2
expect scene MapScene
expect field levelNo = 0
