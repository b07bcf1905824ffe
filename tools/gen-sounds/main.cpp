// gen-sounds: writes every sound clip the game's scenes name into one folder,
// at build time. English's voice lines are spoken by festival's HTS voice when
// the build found it (each praise with its own tune), by espeak-ng otherwise,
// and are short melodies on a machine with neither, so a build never fails for
// want of a voice. It prints which voice spoke them, and lists each line's
// speaker in OUT_DIR/.spoken for the sound report.
//
// With --texts (the game's data/lang), every other language's voice lines go to
// OUT_DIR/<language>/, spoken by that language's espeak-ng voice (none without
// espeak-ng: the game then plays the English clips); --english-only speaks only
// English's (the page, whose download they would triple as WAV files).
//
//   gen-sounds OUT_DIR [--festival TEXT2WAVE] [--espeak PATH] [--texts LANG_DIR] [--english-only]

#include "Languages.h"
#include "Loudness.h"
#include "Recipes.h"
#include "Synth.h"
#include "Targets.h"
#include "Voice.h"
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace pk::gen;

namespace {

// A voice line (spoken or its melody) at the loudness every voice line shares
// (`lift` dB over it), its peaks held under the ceiling, ending in silence after
// its last sound.
void matchVoice(Samples& s, float lift = 0) {
    // 60 ms to rest after the last sound, counted in the loudness it is matched by.
    s.data.insert(s.data.end(), std::size_t(s.rate / 16), 0.0f);
    const std::vector<float> raw = s.data;
    float gain = 1;
    // The limiter takes a little loudness with the peaks it holds: a few rounds
    // find the gain that lands on the target anyway.
    for (int round = 0; round < 12; ++round) {
        float now = loudness(s.data, s.rate);
        if (now <= -100) return;
        gain *= std::pow(10.0f, (kPraiseLoudness + lift - now) / 20);
        s.data = raw;
        limit(s.data, s.rate, gain, 0.6f);
    }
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
            "usage: gen-sounds OUT_DIR [--festival TEXT2WAVE] [--espeak PATH] [--texts LANG_DIR] "
            "[--english-only]\n");
        return 2;
    }
    fs::path out = argv[1];
    std::string espeak;
    std::string festival;
    std::string texts;
    bool englishOnly = false;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--espeak" && i + 1 < argc) {
            espeak = argv[++i];
        } else if (a == "--festival" && i + 1 < argc) {
            festival = argv[++i];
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

    // Each English line's speaker, for the sound report: a melody has no speaking
    // rate, and only festival's lines carry their own tune.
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
    // festival takes a third of a second a line, most of it starting up, and
    // matching another language's loudness is most of its work: three at a time.
    constexpr std::size_t kAtOnce = 3;
    int bySpeaker[3] = {0, 0, 0};
    std::vector<std::optional<Samples>> english(lines.size());
    if (!festival.empty()) {
        for (std::size_t from = 0; from < lines.size(); from += kAtOnce) {
            std::vector<std::future<std::optional<Samples>>> running;
            for (std::size_t i = from; i < std::min(lines.size(), from + kAtOnce); ++i)
                running.push_back(std::async(std::launch::async, festivalLine, std::cref(festival),
                                             std::cref(lines[i]), std::cref(out)));
            for (std::size_t i = from; i < from + running.size(); ++i)
                english[i] = running[i - from].get();
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::optional<Samples> s = std::move(english[i]);
        Speaker by = Speaker::Festival;
        if (!s && !espeak.empty()) s = espeakLine(espeak, lines[i], out), by = Speaker::Espeak;
        if (!s) s = Samples{kRate, melodyFor(i)}, by = Speaker::Melody;
        ++bySpeaker[int(by)];
        spokenList << lines[i].name << " " << speakerName(by) << "\n";
        matchVoice(*s, by == Speaker::Festival ? festivalLift(kindOf(lines[i].name)) : 0);
        if (!save(lines[i].name, *s)) return 1;
    }
    const int voiced = bySpeaker[int(Speaker::Festival)] + bySpeaker[int(Speaker::Espeak)];
    // Another language's line that cannot be spoken is left out: the game
    // plays the English one in its place.
    auto speakLanguage = [&espeak, &out](const SpokenLanguage& lang) {
        LanguageResult r;
        std::error_code err;
        fs::path dir = out / lang.code;
        fs::create_directories(dir, err);
        for (const VoiceLine& line : lang.lines) {
            std::optional<Samples> s = espeakLine(espeak, line, dir, lang.voice);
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
    if (!festival.empty() && bySpeaker[int(Speaker::Festival)] < int(lines.size()))
        std::fprintf(stderr, "gen-sounds: festival (%s) failed for %d voice line(s)\n",
                     kFestivalVoice, int(lines.size()) - bySpeaker[int(Speaker::Festival)]);
    if (!espeak.empty() && bySpeaker[int(Speaker::Melody)] > 0)
        std::fprintf(stderr,
                     "gen-sounds: espeak-ng failed for %d voice line(s); melodies instead\n",
                     bySpeaker[int(Speaker::Melody)]);
    std::printf("gen-sounds: English voice lines: %d by festival (%s), %d by espeak-ng, %d "
                "melodies\n",
                bySpeaker[int(Speaker::Festival)], kFestivalVoice, bySpeaker[int(Speaker::Espeak)],
                bySpeaker[int(Speaker::Melody)]);
    std::printf("gen-sounds: %d clips in %s (%d voice lines spoken)\n", written, out.c_str(),
                voiced);
    return 0;
}
