#include "Voice.h"

#include "Intonation.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace pk::gen {
namespace {

// Runs a program without a shell, so no word of a line is ever read as a command.
bool run(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, args.front().c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The file a speaker wrote, read and removed; the silence around the words
// trimmed (well under the words, so the last sound's decay stays), soft edges.
std::optional<Samples> trimmed(const std::string& raw) {
    std::optional<Samples> s = readWav(raw);
    std::error_code ec;
    fs::remove(raw, ec);
    if (!s || s->data.empty()) return std::nullopt;
    auto loud = [](float v) { return std::fabs(v) > 0.003f; };
    auto first = std::find_if(s->data.begin(), s->data.end(), loud);
    auto last = std::find_if(s->data.rbegin(), s->data.rend(), loud).base();
    if (first >= last) return std::nullopt;
    std::size_t pad = std::size_t(s->rate / 40); // 25 ms either side
    std::size_t from = std::size_t(first - s->data.begin());
    std::size_t to = std::size_t(last - s->data.begin());
    from = from > pad ? from - pad : 0;
    to = std::min(s->data.size(), to + pad);
    s->data = std::vector<float>(s->data.begin() + long(from), s->data.begin() + long(to));
    return s;
}

void soften(Samples& s) {
    fadeEdges(s.data);
    fadeOut(s.data, 0.025f);
}

// The words as espeak-ng reads them: a phrased line as SSML, its '|' a short breath.
std::string ssml(const VoiceLine& line) {
    if (line.phrased.empty()) return line.text;
    std::string out = "<speak>";
    for (char c : line.phrased)
        out += c == '|' ? std::string("<break time=\"250ms\"/>") : std::string(1, c);
    return out + "</speak>";
}

// Festival reads the words from a file, never from its command line, and takes
// a breath at a comma: a phrased line's '|' becomes one.
std::string festivalText(const VoiceLine& line) {
    std::string out;
    const std::string& words = line.phrased.empty() ? line.text : line.phrased;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] != '|') {
            out += words[i];
            continue;
        }
        while (!out.empty() && out.back() == ' ')
            out.pop_back();
        out += ",";
    }
    return out + "\n";
}

// One RBJ biquad section, run over a whole clip.
void filter(std::vector<float>& s, double b0, double b1, double b2, double a1, double a2) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        const double x = v, y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        v = float(y);
    }
}

// Festival's voice is full in the low end, which a tablet's small speaker
// cannot play and which the chimes mask least: a high-pass under the voice's
// pitch (150 Hz) and a lift of the consonants' band (+4 dB from 2.5 kHz) make
// it as clear on a tablet as it is warm on headphones.
void clarify(Samples& s) {
    const double rate = s.rate;
    {
        const double w = 2 * std::numbers::pi * 150 / rate, alpha = std::sin(w) / (2 * 0.7071);
        const double a0 = 1 + alpha, c = std::cos(w);
        filter(s.data, (1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0,
               (1 - alpha) / a0);
    }
    {
        const double gain = std::pow(10.0, 4.0 / 40), w = 2 * std::numbers::pi * 2500 / rate;
        const double alpha = std::sin(w) / 2 * std::sqrt(2.0), c = std::cos(w);
        const double root = 2 * std::sqrt(gain) * alpha;
        const double a0 = (gain + 1) - (gain - 1) * c + root;
        filter(s.data, gain * ((gain + 1) + (gain - 1) * c + root) / a0,
               -2 * gain * ((gain - 1) + (gain + 1) * c) / a0,
               gain * ((gain + 1) + (gain - 1) * c - root) / a0,
               2 * ((gain - 1) - (gain + 1) * c) / a0, ((gain + 1) - (gain - 1) * c - root) / a0);
    }
}

// The voice's pace, from the words a minute the line asks for: festival's own
// pace for these short lines is about 160.
constexpr float kFestivalWordsPerMinute = 160;

} // namespace

const char* speakerName(Speaker s) {
    switch (s) {
    case Speaker::Festival:
        return "festival";
    case Speaker::Espeak:
        return "espeak-ng";
    case Speaker::Melody:
        return "melody";
    }
    return "?";
}

std::optional<Samples> festivalLine(const std::string& text2wave, const VoiceLine& line,
                                    const fs::path& scratch) {
    const fs::path text = scratch / (line.name + ".festival.txt");
    const std::string raw = (scratch / (line.name + ".festival.wav")).string();
    {
        std::ofstream out(text, std::ios::trunc);
        out << festivalText(line);
        if (!out) return std::nullopt;
    }
    // festival exits 0 even when the voice is missing: only a file it wrote counts.
    std::error_code ec;
    fs::remove(raw, ec);
    // The voice, and its pace through the HTS engine's speed ("-r"): a number
    // made here, never words of the line.
    char setup[200];
    std::snprintf(setup, sizeof setup,
                  "(begin (voice_%s) (set! hts_engine_params (append hts_engine_params "
                  "(list (list \"-r\" %.3f)))))",
                  kFestivalVoice, double(float(line.wordsPerMinute) / kFestivalWordsPerMinute));
    const bool ok = run({text2wave, text.string(), "-F", "22050", "-eval", setup, "-o", raw});
    fs::remove(text, ec);
    if (!ok) return std::nullopt;
    std::optional<Samples> s = trimmed(raw);
    if (!s) return std::nullopt;
    s->data = intone(s->data, s->rate, line.tune);
    clarify(*s);
    soften(*s);
    return s;
}

std::optional<Samples> espeakLine(const std::string& espeak, const VoiceLine& line,
                                  const fs::path& scratch, const std::string& voice) {
    const std::string raw = (scratch / (line.name + ".raw.wav")).string();
    // A clear, friendly voice, a little higher than the default.
    std::vector<std::string> args = {espeak, "-v", voice, "-s", std::to_string(line.wordsPerMinute),
                                     "-p",   "60", "-w",  raw};
    if (!line.phrased.empty()) args.emplace_back("-m");
    args.push_back(ssml(line));
    if (!run(std::move(args))) return std::nullopt;
    std::optional<Samples> s = trimmed(raw);
    if (s) soften(*s);
    return s;
}

} // namespace pk::gen
