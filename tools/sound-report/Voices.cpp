/*
 * Judges the spoken lines twice, by pitch and by ear, printing a table for each and adding what
 * falls short to the shared Misses. checkTunes() reduces a clip to a pitch contour, then to a few
 * figures, and holds those to the limits of the tune. checkHearing() passes each clip to hear()
 * with the texts of all the lines as choices, and wants its own text back. Both pass over lines
 * marked "melody", and neither depends on the other having run.
 */
#include "Voices.h"

#include "Pitch.h"
#include "Targets.h"

#include <cstdio>

namespace pk::report {

using gen::Intonation;

void checkTunes(const std::vector<VoiceClip>& lines, Misses& misses) {
    std::printf("\nvoice lines' pitch (semitones; movement: the last fifth over the first):\n");
    std::printf("  %-10s %-9s %-8s %7s %6s %8s %6s %7s\n", "line", "voice", "tune", "median",
                "range", "movement", "peak", "peak at");
    for (const VoiceClip& l : lines) {
        if (l.speaker == "melody") continue;
        const gen::PitchFigures f = gen::pitchFigures(gen::pitchContour(l.wav->data, l.wav->rate));
        // Other voices are printed for information only, since the tune was not asked of them.
        const bool tuned = l.speaker == "festival";
        std::printf("  %-10s %-9s %-8s %4.0f Hz %6.1f %+8.1f %+6.1f %7.2f\n", l.name.c_str(),
                    l.speaker.c_str(), tuned ? gen::intonationName(l.tune) : "its own", f.medianHz,
                    f.range, f.movement, f.peakRise, f.peakAt);
        if (!tuned) continue;
        switch (l.tune) {
        case Intonation::Plain:
            break;
        case Intonation::Rising:
            if (f.movement < gen::kRisingMin)
                misses.add(l.name, "rising tune: semitones up", f.movement, ">=", gen::kRisingMin);
            break;
        case Intonation::Falling:
            // A fall is a negative movement; the sign is turned so that the miss shows two
            // positive figures: -1.5 is reported as 1.5.
            if (f.movement > -gen::kFallingMin)
                misses.add(l.name, "falling tune: semitones down", -f.movement,
                           ">=", gen::kFallingMin);
            break;
        case Intonation::Excited:
            if (f.peakRise < gen::kExcitedPeakMin)
                misses.add(l.name, "excited tune: semitones its peak is up", f.peakRise,
                           ">=", gen::kExcitedPeakMin);
            // The margin counts from both ends of the line: at 0.1, a peak from 0.1 to 0.9 would
            // pass.
            if (f.peakAt < gen::kExcitedPeakWithin || f.peakAt > 1 - gen::kExcitedPeakWithin)
                misses.add(l.name, "excited tune: its peak at", f.peakAt, "inside",
                           gen::kExcitedPeakWithin);
            break;
        }
    }
}

void checkHearing(const std::vector<VoiceClip>& lines, const Recogniser& r,
                  const std::filesystem::path& scratch, Misses& misses) {
    std::vector<std::string> choices;
    // Melody lines are not heard themselves, but their texts stay among the choices as rivals.
    for (const VoiceClip& l : lines)
        choices.push_back(l.text);
    std::printf("\nvoice lines as a speech recogniser hears them (pocketsphinx, US English):\n");
    std::printf("  %-10s %-9s %-8s %6s  %s\n", "line", "voice", "picked", "words", "heard freely");
    int told = 0, spoken = 0;
    float right = 0;
    for (const VoiceClip& l : lines) {
        if (l.speaker == "melody") continue;
        // Counted before the run, so a line the recogniser failed on lowers both totals: three
        // perfect lines and one failure give 3 of 4 and 75%.
        ++spoken;
        std::optional<Heard> h = hear(r, *l.wav, choices, scratch);
        if (!h) {
            misses.add(l.name + ": the recogniser (" + r.program + ") could not be run");
            continue;
        }
        // hear() returns plain words, so the line's text must be made plain too before comparing.
        const bool itself = h->choice == plainWords(l.text);
        const float share = wordsRight(l.text, h->words);
        told += itself;
        right += share;
        const std::string picked = itself ? "" : " (picked \"" + h->choice + "\")";
        std::printf("  %-10s %-9s %-8s %5.0f%%  \"%s\"%s\n", l.name.c_str(), l.speaker.c_str(),
                    itself ? "itself" : "another", 100 * share, h->words.c_str(), picked.c_str());
        // Only the forced choice can cause a miss; the share of words heard freely is just
        // printed.
        if (!itself)
            misses.add(l.name + ": heard as \"" + h->choice + "\" among the lines, not as \"" +
                       plainWords(l.text) + "\"");
    }
    if (spoken > 0)
        std::printf("  told apart: %d of %d; words heard freely: %.0f%%\n", told, spoken,
                    100 * right / float(spoken));
}

} // namespace pk::report
