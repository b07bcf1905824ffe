# data: tests/data
# Timed sequences resume by game time; `until` waits for them; `if` branches.
scene harness_basic
expect not log "FixtureSequence sequencer: step 1"
# Scripts start in the first frame after the scene loads.
frames 1
expect log "FixtureSequence sequencer: step 1"
expect not log "FixtureSequence sequencer: step 2"
until log "FixtureSequence sequencer: step 2" 1
expect not log "FixtureSequence sequencer: done"
set timescale 0
wait 1
expect not log "FixtureSequence sequencer: done"
expect timescale 0
set timescale 1
until log "FixtureSequence sequencer: done" 1
if active ghost
  expect scene nowhere
else
  set store branch 2
end
expect store branch = 2
expect stored branch
expect not stored ghost
