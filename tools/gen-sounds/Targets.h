#pragma once
// How every generated clip must measure, in one table beside the recipes: what
// kind of sound each clip is, and the limits each kind must keep (the sound
// report checks them after every build). Change a recipe, then its row here.

#include <string>
#include <vector>

namespace pk::gen {

enum class Kind {
    Tap,    ///< a finger on a button: short, and as present as the chime
    Thud,   ///< something landing: must still be heard on a tablet's small speaker
    Effect, ///< swoops, pops, cuts and creaks
    Chime,  ///< rewards and fanfares
    Praise, ///< the seven voice lines that cheer a finished task
    Guide,  ///< the two spoken instructions
    Motor,  ///< machines and the oven: a steady hum behind everything
    Bed,    ///< pouring, rolling and cooking loops
    Beat,   ///< loops of ticks, shakes and grains
    Music,  ///< the menu tune
};
const char* kindName(Kind k);

/// dB and shares of the clip's energy; a limit a kind does not have is left wide.
struct Limits {
    float peakMax = -3.7f;  ///< dBFS, alone (the house ceiling of 0.65)
    float tailMax = -60;    ///< dBFS, RMS of a one-shot's last 50 ms: it has rung out
    float lowShareMax = 1;  ///< energy below 250 Hz
    float lossMax = 99;     ///< dB lost through a 300 Hz high-pass (a tablet speaker)
    float highShareMax = 1; ///< energy above 4 kHz (hiss)
    float swellMax = 99;    ///< dB a loop rises just after its loop point
    /// Loudness of "correct_s" minus the clip's: the clip sits this far under it.
    float underCorrectMin = -99, underCorrectMax = 99;
};
const Limits& limitsFor(Kind k);

struct ClipKind {
    std::string name;
    Kind kind;
};
/// Every clip the generator writes, voice lines included.
const std::vector<ClipKind>& clipKinds();
/// The kind of the clip named `clip`; Effect for a name not in the table.
Kind kindOf(const std::string& clip);
/// dB more for festival's lines of a kind: its cheers are a fifth shorter than
/// espeak-ng's (its sentences a twentieth), and a shorter line at the same
/// loudness brings less voice into the mix (1.3 LU less over a whole kitchen);
/// this much more brings the mix back to where espeak-ng's lines had it.
float festivalLift(Kind k);

// What holds between clips.
constexpr const char* kReference = "correct_s"; ///< the most heard sound
constexpr const char* kPraiseChime = "task_s";  ///< plays with every praise line
constexpr float kPraiseLoudness = -16;          ///< LUFS, each line within kPraiseSlack
constexpr float kPraiseSlack = 1.5f;            ///< dB
constexpr float kPraiseSpreadMax = 1;           ///< dB between the loudest and the quietest
constexpr float kChimeUnderVoiceMin = 10;       ///< dB, in the speech band 300-4000 Hz
constexpr float kTogetherPeakMax = -1;          ///< dBFS of a praise line and its chime
constexpr float kGuideWordsPerMinuteMax = 120;  ///< spoken guide sentences
constexpr float kGuideSlack = 1;                ///< dB from the praise lines' mean
// A tune a listener hears: semitones between the start and end of a line
// festival spoke (espeak-ng's lines keep its own).
constexpr float kRisingMin = 2;             ///< a rising line ends this far over its start
constexpr float kFallingMin = 3;            ///< a falling one this far under it
constexpr float kExcitedPeakMin = 3;        ///< an excited one peaks this far over its start,
constexpr float kExcitedPeakWithin = 0.15f; ///< not in the first or last 15 % of its voice

} // namespace pk::gen
