// gen-sounds: writes every sound clip the game's scenes name into one folder,
// at build time. Voice lines are spoken by espeak-ng when the build found it,
// and are short melodies otherwise, so a build never fails for want of it.
//
// With --texts (the game's data/lang), every other language's voice lines go to
// OUT_DIR/<language>/, spoken by that language's voice (none without espeak-ng:
// the game then plays the English clips); --english-only speaks only English's
// (the page, whose download they would triple as WAV files).
//
//   gen-sounds OUT_DIR [--espeak PATH] [--texts LANG_DIR] [--english-only]

#include "Languages.h"
#include "Loudness.h"
#include "Recipes.h"
#include "Synth.h"
#include "Targets.h"
#include "Wav.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;
using namespace pk::gen;

namespace {

// The words as espeak-ng reads them: a phrased line as SSML, its '|' a short breath.
std::string script(const VoiceLine& line) {
    if (line.phrased.empty()) return line.text;
    std::string out = "<speak>";
    for (char c : line.phrased)
        out += c == '|' ? std::string("<break time=\"250ms\"/>") : std::string(1, c);
    return out + "</speak>";
}

// Runs espeak-ng without a shell, so the sentence needs no quoting.
bool speak(const std::string& espeak, const VoiceLine& line, const std::string& wav,
           const std::string& voice) {
    // A clear, friendly voice, a little higher than the default.
    std::vector<std::string> args = {espeak, "-v", voice, "-s", std::to_string(line.wordsPerMinute),
                                     "-p",   "60", "-w",  wav};
    if (!line.phrased.empty()) args.push_back("-m");
    args.push_back(script(line));
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, espeak.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A voice line (spoken or its melody) at the loudness every voice line shares,
// its peaks held under the ceiling, ending in silence after its last sound.
void matchVoice(Samples& s) {
    // 60 ms to rest after the last sound, counted in the loudness it is matched by.
    s.data.insert(s.data.end(), std::size_t(s.rate / 16), 0.0f);
    const std::vector<float> raw = s.data;
    float gain = 1;
    // The limiter takes a little loudness with the peaks it holds: a few rounds
    // find the gain that lands on the target anyway.
    for (int round = 0; round < 6; ++round) {
        float now = loudness(s.data, s.rate);
        if (now <= -100) return;
        gain *= std::pow(10.0f, (kPraiseLoudness - now) / 20);
        s.data = raw;
        limit(s.data, s.rate, gain, 0.6f);
    }
}

// espeak-ng's file, made to sit with the other clips: the silence around the
// words trimmed, soft edges.
std::optional<Samples> spoken(const std::string& espeak, const VoiceLine& line,
                              const fs::path& scratch, const std::string& voice = "en-us+f3") {
    std::string raw = (scratch / (line.name + ".raw.wav")).string();
    if (!speak(espeak, line, raw, voice)) return std::nullopt;
    std::optional<Samples> s = readWav(raw);
    std::error_code ec;
    fs::remove(raw, ec);
    if (!s || s->data.empty()) return std::nullopt;
    // Well under the words, so the last sound's decay stays.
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
    fadeEdges(s->data);
    fadeOut(s->data, 0.025f);
    return s;
}

struct LanguageResult {
    int voiced = 0;
    bool failed = false;
    std::string messages;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(
            stderr,
            "usage: gen-sounds OUT_DIR [--espeak PATH] [--texts LANG_DIR] [--english-only]\n");
        return 2;
    }
    fs::path out = argv[1];
    std::string espeak;
    std::string texts;
    bool englishOnly = false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--espeak" && i + 1 < argc) {
            espeak = argv[++i];
        } else if (a == "--texts" && i + 1 < argc) {
            texts = argv[++i];
        } else if (a == "--english-only") {
            englishOnly = true;
        } else {
            std::fprintf(stderr, "gen-sounds: unknown argument '%s'\n", a.c_str());
            return 2;
        }
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "gen-sounds: cannot make %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }

    int written = 0;
    auto save = [&](const std::string& name, const Samples& s) {
        fs::path file = out / (name + ".wav");
        if (!writeWav(file.string(), s)) {
            std::fprintf(stderr, "gen-sounds: cannot write %s\n", file.c_str());
            return false;
        }
        ++written;
        return true;
    };

    for (const Recipe& r : recipes())
        if (!save(r.name, Samples{kRate, r.make()})) return 1;

    int voiced = 0;
    // The voice lines espeak-ng spoke, for the sound report (a melody has no speaking rate).
    std::ofstream spokenList(out / ".spoken", std::ios::trunc);
    std::vector<VoiceLine> lines = voiceLines();
    std::vector<SpokenLanguage> languages;
    if (!texts.empty()) {
        try {
            for (VoiceLine& l : extraEnglishLines(texts))
                lines.push_back(std::move(l));
            if (!espeak.empty() && !englishOnly) languages = spokenLanguages(texts);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "gen-sounds: %s\n", e.what());
            return 1;
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<Samples> s;
        if (!espeak.empty()) s = spoken(espeak, lines[i], out);
        if (s) {
            ++voiced;
            spokenList << lines[i].name << "\n";
        } else {
            s = Samples{kRate, melodyFor(i)};
        }
        matchVoice(*s);
        if (!save(lines[i].name, *s)) return 1;
    }
    // Another language's line that cannot be spoken is left out: the game
    // plays the English one in its place. Three languages at a time: matching
    // the loudness is most of the work.
    auto speakLanguage = [&espeak, &out](const SpokenLanguage& lang) {
        LanguageResult r;
        std::error_code err;
        fs::path dir = out / lang.code;
        fs::create_directories(dir, err);
        for (const VoiceLine& line : lang.lines) {
            std::optional<Samples> s = spoken(espeak, line, dir, lang.voice);
            fs::path file = dir / (line.name + ".wav");
            if (!s) {
                r.messages +=
                    "gen-sounds: " + lang.code + ": '" + line.name + "' could not be spoken\n";
                fs::remove(file, err);
                continue;
            }
            matchVoice(*s);
            if (!writeWav(file.string(), *s)) {
                r.messages += "gen-sounds: cannot write " + file.string() + "\n";
                r.failed = true;
                return r;
            }
            ++r.voiced;
        }
        return r;
    };
    int otherVoiced = 0;
    constexpr std::size_t kAtOnce = 3;
    for (std::size_t from = 0; from < languages.size(); from += kAtOnce) {
        std::vector<std::future<LanguageResult>> running;
        for (std::size_t i = from; i < std::min(languages.size(), from + kAtOnce); ++i)
            running.push_back(
                std::async(std::launch::async, speakLanguage, std::cref(languages[i])));
        bool failed = false;
        for (auto& f : running) {
            LanguageResult r = f.get();
            std::fputs(r.messages.c_str(), stderr);
            otherVoiced += r.voiced;
            failed = failed || r.failed;
        }
        if (failed) return 1;
    }
    if (!languages.empty())
        std::printf("gen-sounds: %d voice lines in %zu other languages\n", otherVoiced,
                    languages.size());
    if (!espeak.empty() && voiced < int(lines.size()))
        std::fprintf(stderr,
                     "gen-sounds: espeak-ng failed for %d voice line(s); melodies instead\n",
                     int(lines.size()) - voiced);
    std::printf("gen-sounds: %d clips in %s (%d voice lines spoken)\n", written, out.c_str(),
                voiced);
    return 0;
}
