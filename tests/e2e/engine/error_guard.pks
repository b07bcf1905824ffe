# data: tests/data
# A script step that throws is logged and the game goes on with the next frame.
scene harness_errors
allow-errors
frames 3
expect errors = 1
expect log "error in FixtureThrowOnce.update: fixture failure"
expect log "FixtureThrowOnce thrower: still updating"
