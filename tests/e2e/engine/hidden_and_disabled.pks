# data: tests/data
# A hit area works without a visible picture; a disabled button still takes
# the press (its scripts see it) but does not call its method.
scene harness_basic
expect not visible hiddenButton
press hiddenButton
expect log "FixtureCounter hidden: Count 1"
expect not enabled disabledButton
press disabledButton
expect log "FixtureCounter disabled: down"
expect logcount "FixtureCounter disabled: Count" = 0
