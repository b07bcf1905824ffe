// sound-report: measures every clip gen-sounds wrote and checks it against the
// targets beside the recipes (tools/gen-sounds/Targets.cpp). Prints one table
// row per clip, then what holds between clips, then every miss; exits 1 on a
// miss, so the build's test run fails with it.
//
// With --recognise, the English voice lines are also heard by Debian's
// pocketsphinx (its program and its en-us model folder): each must be picked
// out as itself among the lines.
//
//   sound-report SOUNDS_DIR [--no-fail] [--recognise POCKETSPHINX_CONTINUOUS MODEL_DIR]

#include "Measure.h"
#include "Misses.h"
#include "Recipes.h"
#include "Targets.h"
#include "Voices.h"
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace pk::gen;
using pk::report::Measures;
using pk::report::Misses;

namespace {

struct Clip {
    // Borrowed: points at a row of clipKinds() or, in checkLanguages(), at a local, which must
    // outlive the Clip.
    const ClipKind* row = nullptr;
    Samples wav;
    Measures m;
};

// dBFS of two clips started at the same moment.
float peakTogether(const std::vector<float>& a, const std::vector<float>& b) {
    float top = 0;
    // The shorter clip counts as silence past its end. Samples are paired by index, so both clips
    // need the same rate for the sum to mean one moment.
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        top = std::max(top, std::fabs((i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0)));
    // The floor keeps log10 away from 0 and makes silence -120 dBFS. Two samples of 0.5 add up to
    // 0 dBFS, two of 1.0 to about +6.
    return 20 * std::log10(std::max(top, 1e-6f));
}

// A name without a recipe counts as no loop.
bool isLoop(const std::string& name) {
    for (const Recipe& r : recipes())
        if (r.name == name) return r.loop;
    return false;
}

// Who spoke each English line, as gen-sounds listed it ("tts1 festival").
std::map<std::string, std::string> speakers(const fs::path& dir) {
    std::map<std::string, std::string> by;
    // Without the file the map stays empty, and voiceClips() then labels each line a melody.
    std::ifstream in(dir / ".spoken");
    for (std::string name, speaker; in >> name >> speaker;)
        by[name] = speaker;
    return by;
}

// Counts what stands between whitespace, so "Well done, you!" is 3 and a dash standing alone would
// count as a word.
int words(const std::string& text) {
    std::istringstream in(text);
    int n = 0;
    for (std::string w; in >> w;)
        ++n;
    return n;
}

// Holds one clip to the limits of its kind. A figure exactly on its limit passes, and one clip can
// add several misses. Shares are kept as 0..1 and turned into percent only for the message.
void checkClip(const Clip& c, float reference, Misses& misses) {
    const std::string& name = c.row->name;
    const Limits& l = limitsFor(c.row->kind);
    const Measures& m = c.m;
    if (m.peak > l.peakMax) misses.add(name, "peak dBFS", m.peak, "<=", l.peakMax);
    // A loop runs on into its own start, so its end may be loud; only clips that stop must have
    // faded out.
    if (!isLoop(name) && m.tail > l.tailMax) misses.add(name, "tail dBFS", m.tail, "<=", l.tailMax);
    if (m.lowShare > l.lowShareMax)
        misses.add(name, "% below 250 Hz", 100 * m.lowShare, "<=", 100 * l.lowShareMax);
    if (m.loss > l.lossMax) misses.add(name, "dB lost on a tablet", m.loss, "<=", l.lossMax);
    if (m.highShare > l.highShareMax)
        misses.add(name, "% above 4 kHz", 100 * m.highShare, "<=", 100 * l.highShareMax);
    if (isLoop(name) && m.swell > l.swellMax)
        misses.add(name, "loop swell dB", m.swell, "<=", l.swellMax);
    // Positive when the clip is quieter than the reference: a reference of -16 LUFS and a clip of
    // -20 give 4 dB under. The figure must lie between the two limits, so a clip can be too loud
    // or too quiet.
    float under = reference - m.loudness;
    if (under < l.underCorrectMin)
        misses.add(name, "dB under correct_s", under, ">=", l.underCorrectMin);
    if (under > l.underCorrectMax)
        misses.add(name, "dB under correct_s", under, "<=", l.underCorrectMax);
}

// Needs kPraiseChime in clips, as at() throws without it; main() checks this before calling.
// Praise lines go first, because guide lines are compared with their mean loudness.
void checkVoices(const std::map<std::string, Clip>& clips,
                 const std::map<std::string, std::string>& spoken, Misses& misses) {
    const Clip& chime = clips.at(kPraiseChime);
    std::vector<float> praise;
    std::printf("\nvoice and chime together (speech band 300-4000 Hz):\n");
    std::printf("  %-10s %9s %9s %10s %10s\n", "line", "voice dB", "chime dB", "chime under",
                "peak both");
    for (const auto& [name, c] : clips) {
        if (c.row->kind != Kind::Praise) continue;
        praise.push_back(c.m.loudness);
        const auto& v = c.wav.data;
        const auto& h = chime.wav.data;
        // Both levels are taken over the length of the voice, so a chime ringing on after the last
        // word does not count against it, and a shorter chime is filled up with silence.
        float voice = pk::report::bandLevel(v, c.wav.rate, v.size(), 300, 4000);
        float bell = pk::report::bandLevel(h, chime.wav.rate, v.size(), 300, 4000);
        float both = peakTogether(v, h);
        std::printf("  %-10s %9.1f %9.1f %10.1f %10.1f\n", name.c_str(), voice, bell, voice - bell,
                    both);
        // A voice at -20 dB and a chime at -32 dB give 12 dB under; a negative figure means the
        // chime is the louder one.
        if (voice - bell < kChimeUnderVoiceMin)
            misses.add(name, "dB the chime is under the voice", voice - bell,
                       ">=", kChimeUnderVoiceMin);
        if (both > kTogetherPeakMax)
            misses.add(name, "peak with task_s dBFS", both, "<=", kTogetherPeakMax);
        auto by = spoken.find(name);
        const bool festival = by != spoken.end() && by->second == "festival";
        // Lines festival spoke aim higher or lower by festivalLift(); a line not listed in .spoken
        // gets the plain target.
        const float target = kPraiseLoudness + (festival ? festivalLift(Kind::Praise) : 0);
        if (std::fabs(c.m.loudness - target) > kPraiseSlack)
            misses.add(name, "LUFS", c.m.loudness, "within 1.5 of", target);
    }
    // With no praise line there is no lowest, highest or mean to read, so the guide lines below go
    // unchecked as well.
    if (praise.empty()) return;
    auto [lo, hi] = std::minmax_element(praise.begin(), praise.end());
    float mean = 0;
    // A plain average of the LUFS figures, not of their energies: -16 and -18 give -17.
    for (float p : praise)
        mean += p / float(praise.size());
    std::printf("  praise loudness %.1f .. %.1f LUFS (spread %.1f dB)\n", *lo, *hi, *hi - *lo);
    if (*hi - *lo > kPraiseSpreadMax)
        misses.add("praise lines", "dB loudness spread", *hi - *lo, "<=", kPraiseSpreadMax);
    for (const VoiceLine& line : voiceLines()) {
        if (!clips.count(line.name)) continue;
        const Clip& c = clips.at(line.name);
        if (c.row->kind != Kind::Guide) continue;
        // Comes before the melody test, so a melody standing in for a guide line must still match
        // in loudness.
        if (std::fabs(c.m.loudness - mean) > kGuideSlack)
            misses.add(line.name, "LUFS", c.m.loudness, "within 1 of the praise mean", mean);
        auto by = spoken.find(line.name);
        if (by == spoken.end() || by->second == "melody") {
            std::printf("  %s: a melody (no voice installed), no speaking rate\n",
                        line.name.c_str());
            continue;
        }
        // Seconds become minutes first: 6 words in 2.4 s are 6 / 0.04 = 150 words a minute.
        float wpm = float(words(line.text)) / (c.m.seconds / 60);
        std::printf("  %s: %.0f words a minute\n", line.name.c_str(), wpm);
        if (wpm > kGuideWordsPerMinuteMax)
            misses.add(line.name, "words a minute", wpm, "<=", kGuideWordsPerMinuteMax);
    }
}

// A tap often starts a chime (a right answer, a reward): every tap and every
// chime started together stay under the ceiling.
void checkTapsWithChimes(const std::map<std::string, Clip>& clips, Misses& misses) {
    // The same floor as peakTogether() has for silence. If no pair rises above it, the summary
    // line prints -120 with no names.
    float worst = -120;
    std::string pair;
    for (const auto& [tap, t] : clips) {
        if (t.row->kind != Kind::Tap && t.row->kind != Kind::Thud) continue;
        for (const auto& [chime, c] : clips) {
            if (c.row->kind != Kind::Chime) continue;
            float both = peakTogether(t.wav.data, c.wav.data);
            // Tracks the loudest pair whether or not it misses, so the report shows how much room
            // is left even when all pairs pass.
            if (both > worst) worst = both, pair = tap + " with " + chime;
            if (both > kTogetherPeakMax)
                misses.add(tap + " with " + chime, "peak together dBFS", both,
                           "<=", kTogetherPeakMax);
        }
    }
    std::printf("\ntaps and thuds with chimes: loudest pair %s, %.1f dBFS\n", pair.c_str(), worst);
}

// The other languages' voice lines (<dir>/<language>/<clip>.wav) meet the
// targets of the English clips they stand in for.
void checkLanguages(const fs::path& dir, float reference, Misses& misses) {
    std::vector<fs::path> folders;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_directory()) folders.push_back(entry.path());
    // A directory is listed in no set order; sorting folders, and files below, keeps the report
    // the same from run to run.
    std::sort(folders.begin(), folders.end());
    if (folders.empty()) return;
    std::printf("\nother languages' voice lines:\n");
    for (const fs::path& folder : folders) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".wav") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string clip = file.stem().string();
            const std::string name = folder.filename().string() + "/" + clip;
            // The file's stem is the link to the English clip: tts4.wav in a language folder takes
            // the kind of "tts4".
            auto row = std::find_if(clipKinds().begin(), clipKinds().end(),
                                    [&](const ClipKind& k) { return k.name == clip; });
            std::optional<Samples> s = readWav(file.string());
            if (row == clipKinds().end() || !s || s->data.empty()) {
                misses.add(name + ": no English clip of that name, or unreadable");
                continue;
            }
            // Joins the prefixed name with the English clip's kind, so the limits are the English
            // ones while a miss still names the language. It is declared before the Clip that
            // points to it.
            ClipKind kind{name, row->kind};
            Clip c{&kind, std::move(*s), {}};
            // Measured as a clip that ends, not as a loop.
            c.m = pk::report::measure(c.wav.data, c.wav.rate, false);
            std::printf("  %-18s %5.2f s %6.1f dBFS peak %6.1f LUFS\n", name.c_str(), c.m.seconds,
                        c.m.peak, c.m.loudness);
            checkClip(c, reference, misses);
        }
    }
}

// The English voice lines with who spoke them and the tune asked of them.
std::vector<pk::report::VoiceClip> voiceClips(const std::map<std::string, Clip>& clips,
                                              const std::map<std::string, std::string>& spoken) {
    // The entries point at samples inside clips, so that map must outlive the result and keep its
    // entries.
    std::vector<pk::report::VoiceClip> out;
    for (const VoiceLine& line : voiceLines()) {
        auto c = clips.find(line.name);
        auto by = spoken.find(line.name);
        if (c == clips.end()) continue;
        // A line not listed in .spoken is labelled "melody", which makes checkTunes() and
        // checkHearing() pass over it.
        out.push_back({line.name, line.text, by == spoken.end() ? "melody" : by->second, line.tune,
                       &c->second.wav});
    }
    return out;
}

} // namespace

// Loads and measures all the clips before checking any, because most checks compare clips with
// each other or with the reference. Misses gather in one list and are printed at the end, so one
// bad clip does not hide the next. Returns 2 for bad arguments, before any file is read.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sound-report SOUNDS_DIR [--no-fail] [--recognise "
                             "POCKETSPHINX_CONTINUOUS MODEL_DIR]\n");
        return 2;
    }
    fs::path dir = argv[1];
    bool fail = true;
    std::optional<pk::report::Recogniser> recogniser;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--no-fail") {
            // Affects only the exit code; misses are still found and printed.
            fail = false;
        } else if (a == "--recognise" && i + 2 < argc) {
            // The two values after the flag are known to exist here; with fewer, the flag itself
            // is reported as an unknown argument.
            recogniser = pk::report::Recogniser{argv[i + 1], argv[i + 2]};
            i += 2;
        } else {
            std::fprintf(stderr, "sound-report: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }

    Misses misses;
    std::map<std::string, Clip> clips;
    for (const ClipKind& row : clipKinds()) {
        fs::path file = dir / (row.name + ".wav");
        std::optional<Samples> s = readWav(file.string());
        if (!s || s->data.empty()) {
            // The clip is left out of the map, which is why later code looks a name up before
            // using it.
            misses.add(row.name + ": no readable clip at " + file.string());
            continue;
        }
        Clip c{&row, std::move(*s), {}};
        // Must come before the emplace below, which moves the samples out of c.
        c.m = pk::report::measure(c.wav.data, c.wav.rate, isLoop(row.name));
        clips.emplace(row.name, std::move(c));
    }
    // The check the other way round: a .wav in the folder that no loaded clip accounts for.
    // Subfolders are left to checkLanguages().
    for (const auto& entry : fs::directory_iterator(dir, std::filesystem::directory_options{}))
        if (entry.path().extension() == ".wav" && !clips.count(entry.path().stem().string()))
            misses.add(entry.path().stem().string() + ": a clip with no row in the targets");

    // With no reference clip 0 stands in, so a clip at -20 LUFS is shown as 20 dB under.
    float reference = clips.count(kReference) ? clips.at(kReference).m.loudness : 0;
    std::printf("%-18s %-6s %5s %6s %6s %6s %7s %5s %5s %5s %5s\n", "clip", "kind", "sec", "peak",
                "LUFS", "underC", "tail", "low%", "loss", "hi%", "swell");
    // Goes through clipKinds() again rather than the map, which would print the clips by name
    // instead of in the order of the targets.
    for (const ClipKind& row : clipKinds()) {
        auto it = clips.find(row.name);
        if (it == clips.end()) continue;
        const Measures& m = it->second.m;
        // The dash is padded to the five places of "%5.1f" so that the column stays straight.
        char swell[16] = "    -";
        // A loop of separate hits has no steady level to swell over.
        bool steady = row.kind == Kind::Motor || row.kind == Kind::Bed || row.kind == Kind::Music;
        // Decides only what is printed; checkClip() compares the swell of any loop, steady or not.
        if (isLoop(row.name) && steady) std::snprintf(swell, sizeof swell, "%5.1f", m.swell);
        std::printf("%-18s %-6s %5.2f %6.1f %6.1f %6.1f %7.1f %5.0f %5.1f %5.1f %s\n",
                    row.name.c_str(), kindName(row.kind), m.seconds, m.peak, m.loudness,
                    reference - m.loudness, m.tail, 100 * m.lowShare, m.loss, 100 * m.highShare,
                    swell);
        checkClip(it->second, reference, misses);
    }
    const std::map<std::string, std::string> spoken = speakers(dir);
    if (clips.count(kPraiseChime)) checkVoices(clips, spoken, misses);
    const std::vector<pk::report::VoiceClip> voices = voiceClips(clips, spoken);
    pk::report::checkTunes(voices, misses);
    if (recogniser) {
        // Its own scratch folder: two reports may run at once.
        const fs::path scratch =
            fs::temp_directory_path() / ("sound-report-" + std::to_string(::getpid()));
        std::error_code ec;
        // An error is not looked at here: without the folder hear() cannot write its files, and
        // each spoken line then becomes a miss.
        fs::create_directories(scratch, ec);
        pk::report::checkHearing(voices, *recogniser, scratch, misses);
        fs::remove_all(scratch, ec);
    }
    checkLanguages(dir, reference, misses);
    checkTapsWithChimes(clips, misses);

    if (misses.lines().empty()) {
        std::printf("\nsound-report: every clip meets its targets\n");
        return 0;
    }
    std::printf("\nsound-report: %zu miss(es)\n", misses.lines().size());
    for (const std::string& m : misses.lines())
        std::printf("  %s\n", m.c_str());
    // With --no-fail the list above is still printed, but the caller sees success.
    return fail ? 1 : 0;
}
