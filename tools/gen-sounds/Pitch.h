#pragma once
// The pitch of a spoken line over time, and the few figures that say how it
// moves (where it starts and ends, how wide it swings, where it peaks): what a
// listener hears as a cheer that rises, falls or jumps with excitement.

#include <vector>

namespace pk::gen {

/// Fundamental frequency every 10 ms, 0 where the frame is unvoiced or quiet.
struct Contour {
    float step = 0.01f; ///< seconds between frames
    std::vector<float> hz;
};

/// A YIN-style estimate between 70 and 700 Hz over 40 ms windows.
Contour pitchContour(const std::vector<float>& samples, int rate);

/// Semitones unless named otherwise; all 0 when fewer than 7 frames are voiced.
struct PitchFigures {
    int voicedFrames = 0;
    float medianHz = 0;
    float range = 0;    ///< 5th to 95th percentile
    float movement = 0; ///< the last fifth's median over the first fifth's
    float peakRise = 0; ///< the highest stretch (70 ms) over the first fifth's median
    float peakAt = 0;   ///< where that stretch sits in the voiced span, 0..1
};

PitchFigures pitchFigures(const Contour& c);

} // namespace pk::gen
