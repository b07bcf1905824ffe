// tools/mix-report FILE.wav LOG: measures a mix recorded by the harness
// (`--record-audio FILE.wav`, with FILE.voice.wav beside it) against what a
// child should hear: its loudness, its peaks, the voice over the rest, every
// touch answered and no long silence while play goes on. Prints the figures
// and exits 1 when one misses its target, but for those named after --known
// (loudness, peak, clipping, voice, touches, silence): misses still to be mended,
// printed as "known" and not failing the run.

#include "Loudness.h"
#include "Measure.h"
#include "MixLog.h"
#include "Wav.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/TruePeak.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using pk::gen::Samples;

// The targets.
constexpr float kLoudness = -16, kLoudnessRange = 1;
constexpr float kTruePeak = -1;
constexpr float kVoiceMargin = 10;
constexpr double kAnswer = 0.1;
constexpr double kSilence = 2;
// A 50 ms stretch under this is silent (a bed or a hum is well above it).
constexpr float kSilentDb = -55;
// A voice line is over once its track stays under this for a quarter second.
constexpr float kVoiceQuietDb = -45;
// Where speech carries its words.
constexpr float kSpeechLow = 300, kSpeechHigh = 4000;

float rmsDb(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    to = std::min(to, s.size());
    if (to <= from) return -120;
    for (std::size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    sum /= double(to - from);
    return sum > 0 ? float(10 * std::log10(sum)) : -120;
}

std::vector<float> slice(const std::vector<float>& s, std::size_t from, std::size_t to) {
    to = std::min(to, s.size());
    from = std::min(from, to);
    return {s.begin() + long(from), s.begin() + long(to)};
}

struct Verdict {
    std::string known; ///< comma-separated names whose miss does not fail
    int misses = 0, knownMisses = 0;
    void row(const char* name, const char* what, const std::string& measured,
             const std::string& target, bool ok) {
        bool tolerated =
            ("," + known + ",").find("," + std::string(name) + ",") != std::string::npos;
        std::printf("  %-44s %-22s %-14s %s\n", what, measured.c_str(), target.c_str(),
                    ok          ? "ok"
                    : tolerated ? "miss (known)"
                                : "MISS");
        if (!ok) ++(tolerated ? knownMisses : misses);
    }
};

std::string fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--known")) {
        std::fprintf(stderr, "usage: mix-report FILE.wav LOG [--known NAME,...]\n");
        return 2;
    }
    const std::string wav = argv[1];
    std::filesystem::path p(wav);
    const std::string voicePath = (p.parent_path() / (p.stem().string() + ".voice.wav")).string();
    auto left = pk::gen::readWav(wav, 0), right = pk::gen::readWav(wav, 1);
    auto voice = pk::gen::readWav(voicePath);
    std::ifstream logFile(argv[2]);
    if (!left || !right || !voice || !logFile) {
        std::fprintf(stderr, "mix-report: cannot read %s, %s or %s\n", wav.c_str(),
                     voicePath.c_str(), argv[2]);
        return 2;
    }
    const pk::mix::MixLog log = pk::mix::readLog(logFile);
    const int rate = left->rate;
    const auto at = [&](double seconds) { return std::size_t(std::max(0.0, seconds) * rate); };
    const std::vector<float>& l = left->data;
    const std::vector<float>& r = right->data;
    std::printf("mix-report: %s, %.1f s, %zu touches, %zu sounds started\n", wav.c_str(),
                double(l.size()) / rate, log.touches.size(), log.starts.size());
    Verdict v;
    if (argc == 5) v.known = argv[4];

    // Loudness, whole and over time (3 s windows).
    std::vector<std::vector<double>> weighted = {pk::gen::kWeighted(l, rate),
                                                 pk::gen::kWeighted(r, rate)};
    float integrated = pk::gen::gatedLoudness(weighted, rate);
    v.row("loudness", "integrated loudness", fmt("%.1f LUFS", integrated),
          fmt("%.0f +-1", kLoudness), std::abs(integrated - kLoudness) <= kLoudnessRange);
    std::printf("  loudness over time (3 s windows, every 10 s, LUFS):");
    float loudest = -120;
    for (std::size_t from = 0; from + 3 * std::size_t(rate) <= l.size();
         from += std::size_t(rate)) {
        double sum = 0;
        for (const auto& w : weighted)
            for (std::size_t i = from; i < from + 3 * std::size_t(rate); ++i)
                sum += w[i] * w[i];
        float lufs =
            sum > 0 ? std::max(-120.0f, float(-0.691 + 10 * std::log10(sum / (3.0 * rate)))) : -120;
        loudest = std::max(loudest, lufs);
        if ((from / std::size_t(rate)) % 10 == 0) std::printf(" %.0f", double(lufs));
    }
    std::printf("\n  loudest 3 s: %.1f LUFS\n", double(loudest));
    // What makes it so: the voice alone (heard on both channels) and the rest
    // (the mix less the voice, the limiter's delay allowed for).
    {
        const std::size_t lag = std::size_t(pk::Limiter(rate).lookahead());
        const std::vector<float>& vo = voice->data;
        std::vector<float> restL(l.size()), restR(r.size());
        for (std::size_t i = 0; i < l.size(); ++i) {
            float x = i >= lag && i - lag < vo.size() ? vo[i - lag] : 0;
            restL[i] = l[i] - x;
            restR[i] = r[i] - x;
        }
        std::vector<double> vw = pk::gen::kWeighted(vo, rate);
        float voiceLufs = pk::gen::gatedLoudness({vw, vw}, rate);
        float restLufs = pk::gen::gatedLoudness(
            {pk::gen::kWeighted(restL, rate), pk::gen::kWeighted(restR, rate)}, rate);
        std::printf("  by group: the voice alone %.1f LUFS, the rest %.1f LUFS\n",
                    double(voiceLufs), double(restLufs));
    }

    // Peaks.
    std::vector<float> both(2 * l.size());
    std::size_t clipped = 0;
    for (std::size_t i = 0; i < l.size(); ++i) {
        both[2 * i] = l[i];
        both[2 * i + 1] = r[i];
        if (std::abs(l[i]) >= 32767.0f / 32768 || std::abs(r[i]) >= 32767.0f / 32768) ++clipped;
    }
    float peak = std::max(pk::truePeakDb(both, 2, 0), pk::truePeakDb(both, 2, 1));
    v.row("peak", "true peak", fmt("%.2f dBTP", peak), fmt("<= %.0f", kTruePeak),
          peak <= kTruePeak);
    v.row("clipping", "clipped sample frames", fmt("%.0f", double(clipped)), "0", clipped == 0);

    // The voice over everything else, in the speech band, line by line. The mix
    // comes out of the limiter a little later than the voice track.
    const std::size_t delay = std::size_t(pk::Limiter(rate).lookahead());
    const std::vector<float>& vo = voice->data;
    int lines = 0, clear = 0;
    float worst = 120;
    std::string worstLine, margins;
    for (std::size_t i = 0; i < log.starts.size(); ++i) {
        const auto& s = log.starts[i];
        if (s.group != "voice") continue;
        std::size_t from = at(s.at), end = from, quiet = 0, block = std::size_t(rate) / 50;
        while (end < vo.size() && quiet < std::size_t(rate) / 4) {
            quiet = rmsDb(vo, end, end + block) < kVoiceQuietDb ? quiet + block : 0;
            end += block;
        }
        end -= std::min(end - from, quiet);
        if (end <= from + block) continue;
        std::vector<float> line = slice(vo, from, end), rest(line.size());
        for (std::size_t k = 0; k < line.size(); ++k)
            rest[k] = (from + k + delay < l.size() ? l[from + k + delay] : 0) - line[k];
        float margin = pk::report::bandLevel(line, rate, line.size(), kSpeechLow, kSpeechHigh) -
                       pk::report::bandLevel(rest, rate, rest.size(), kSpeechLow, kSpeechHigh);
        ++lines;
        if (margin >= kVoiceMargin) ++clear;
        margins += fmt(lines % 6 == 1 ? "\n    %.2f s " : "  %.2f s ", s.at) + s.clip +
                   fmt(" %+.1f", double(margin));
        if (margin < worst) {
            worst = margin;
            worstLine = s.clip + fmt(" at %.2f s", s.at);
        }
    }
    v.row("voice", "voice lines >= 10 dB over the rest (speech band)",
          fmt("%.0f", clear) + fmt(" of %.0f", lines) +
              (lines ? fmt(", worst %.1f dB", double(worst)) : ""),
          fmt("all, >= %.0f dB", kVoiceMargin), clear == lines);
    if (lines) std::printf("    voice over the rest, dB, line by line:%s\n", margins.c_str());

    // Every touch answered by a sound.
    int answered = 0;
    double slowest = 0;
    std::vector<double> unanswered;
    for (const auto& t : log.touches) {
        auto next = std::find_if(log.starts.begin(), log.starts.end(),
                                 [&](const auto& s) { return s.at >= t.at - 1e-6; });
        double wait = next == log.starts.end() ? 1e9 : next->at - t.at;
        if (wait <= kAnswer) {
            ++answered;
            slowest = std::max(slowest, wait);
        } else {
            unanswered.push_back(t.at);
        }
    }
    v.row("touches", "touches answered within 100 ms",
          fmt("%.0f", answered) + fmt(" of %.0f", double(log.touches.size())), "all",
          unanswered.empty());
    if (!unanswered.empty()) {
        std::printf("    unanswered touches at:");
        for (std::size_t i = 0; i < unanswered.size() && i < 12; ++i)
            std::printf(" %.2f", unanswered[i]);
        std::printf(unanswered.size() > 12 ? " ... s\n" : " s\n");
    } else if (answered) {
        std::printf("    slowest answer: %.0f ms\n", slowest * 1000);
    }

    // The longest silence while play goes on (first touch to last touch).
    double longest = 0, longestAt = 0;
    if (!log.touches.empty()) {
        const std::size_t block = std::size_t(rate) / 20;
        std::size_t run = 0;
        for (std::size_t b = at(log.touches.front().at);
             b < at(log.touches.back().at) && b < l.size(); b += block) {
            run = rmsDb(l, b, b + block) < kSilentDb ? run + block : 0;
            if (double(run) / rate > longest) {
                longest = double(run) / rate;
                longestAt = double(b + block - run) / rate;
            }
        }
    }
    v.row("silence", "longest silence during play",
          fmt("%.2f s", longest) + fmt(" (at %.1f s)", longestAt), fmt("<= %.0f s", kSilence),
          longest <= kSilence);

    if (v.misses)
        std::printf("mix-report: targets missed\n");
    else if (v.knownMisses)
        std::printf("mix-report: %d known miss(es), no other\n", v.knownMisses);
    else
        std::printf("mix-report: every target met\n");
    return v.misses ? 1 : 0;
}
