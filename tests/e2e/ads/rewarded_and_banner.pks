# data: tests/data
# The banner comes up once, a rewarded card counts down to a reward, a skipped
# one grants nothing.
scene ads_fixture
frames 2
expect ad banner
expect adcount banner = 1
expect field reward = false

press watchBtn
until ad rewarded 2
expect active adSkipBtn
# Touches go to the card, not to the button under it.
press watchBtn
expect adcount rewarded = 1
until not ad rewarded 7
frames 2
expect field reward = true
expect log "HandleRewardBasedVideoClosed"

# A second visit of the scene sets nothing up again: still one banner.
set field reward false
scene ads_fixture
frames 2
expect adcount banner = 1

press watchBtn
until ad rewarded 2
press adSkipBtn
frames 3
expect not ad rewarded
expect field reward = false

# Without fill the display network has nothing: the video network's
# rewarded placement is the fall-back, and with nothing there either, nothing shows.
set ads unready
scene ads_fixture
frames 2
press watchBtn
frames 3
expect not ad rewarded
expect log "Reward based video ad is not ready yet"
