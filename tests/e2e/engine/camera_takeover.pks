# data: tests/data
# A camera motion started while another runs takes over from where the camera
# is: the first stops (it never arrives) and the camera ends where the second aims.
scene harness_camera
press nearBtn
wait 0.8
expect not log "FixtureCamera: arrived"
press farBtn
wait 3
expect logcount "FixtureCamera: arrived" = 1
expect log "FixtureCamera: arrived at 1.5"
expect pos camera 2 -1
# Zoom 1.5: the world's 1 unit right of the aim is 150 pixels right of the centre.
expect onscreen farMark 640 360 1
expect onscreen besideFarMark 790 360 1
