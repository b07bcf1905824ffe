# data: examples
# A press on the star bursts its sparkles and plays its sound.
scene ParticlesSound
press star
expect log "ExampleSparkle: sparkle"
expect sound star
wait 0.3
util particlePlaying star
