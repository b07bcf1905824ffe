#include "Languages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace fs = std::filesystem;

namespace pk::gen {
namespace {

// The clip each spoken key becomes and how fast it is read: praise at an
// ordinary pace, the guides slowly, as in English.
struct Line {
    const char* clip;
    const char* key;
    int wordsPerMinute;
};
constexpr Line kLines[] = {
    {"tts1", "say.tts1", 140},          {"tts2", "say.tts2", 140},
    {"tts3", "say.tts3", 140},          {"tts4", "say.tts4", 140},
    {"tts5", "say.tts5", 140},          {"tts6", "say.tts6", 140},
    {"tts7", "say.tts7", 140},          {"guide_t1", "guide.vegetables", 112},
    {"guide_t2", "guide.ketchup", 100}, {"breakTime", "break.time", 120},
};

nlohmann::json readTexts(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("texts") || !j["texts"].is_object())
        throw std::runtime_error(file.string() + ": no \"texts\" object");
    return j["texts"];
}

// A line break on a card is a short breath in the voice.
VoiceLine lineOf(const nlohmann::json& texts, const fs::path& file, const Line& l) {
    if (!texts.contains(l.key) || !texts[l.key].is_string())
        throw std::runtime_error(file.string() + ": no text for '" + l.key + "'");
    std::string text = texts[l.key].get<std::string>();
    std::string phrased;
    if (text.find('\n') != std::string::npos) {
        phrased = text;
        std::replace(phrased.begin(), phrased.end(), '\n', '|');
        std::replace(text.begin(), text.end(), '\n', ' ');
    }
    return VoiceLine{l.clip, text, phrased, l.wordsPerMinute};
}

} // namespace

std::string espeakVoice(const std::string& code) {
    // espeak-ng's names where they differ from the code; the variant is the
    // same clear, friendly one English uses.
    static const std::map<std::string, std::string> kNames = {{"en", "en-us"}, {"fr", "fr-fr"}};
    auto it = kNames.find(code);
    return (it == kNames.end() ? code : it->second) + "+f3";
}

std::vector<SpokenLanguage> spokenLanguages(const std::string& langDir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(langDir))
        if (e.path().extension() == ".json" && e.path().stem() != "en") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<SpokenLanguage> out;
    for (const fs::path& f : files) {
        const nlohmann::json texts = readTexts(f);
        SpokenLanguage lang{f.stem().string(), espeakVoice(f.stem().string()), {}};
        for (const Line& l : kLines)
            lang.lines.push_back(lineOf(texts, f, l));
        out.push_back(std::move(lang));
    }
    return out;
}

std::vector<VoiceLine> extraEnglishLines(const std::string& langDir) {
    const fs::path file = fs::path(langDir) / "en.json";
    const nlohmann::json texts = readTexts(file);
    return {lineOf(texts, file, kLines[std::size(kLines) - 1])};
}

} // namespace pk::gen
