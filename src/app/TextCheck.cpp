/*
 * Loads the game's translations and checks that each text fits the box it is shown in. textBoxes()
 * collects a scene's boxes, and textFitProblems() measures their texts in every language against
 * the given fonts, returning one line per problem instead of stopping at the first. A data folder
 * without a "lang" directory gives empty tables, and the check then reports nothing.
 */
#include "app/TextCheck.h"

#include "core/Language.h"
#include "engine/platform/Settings.h"
#include "engine/render/FontStack.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace pk {
namespace {

// Measured large so rounding to whole pixels costs under a percent.
constexpr int kMeasurePixels = 128;

std::string show(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

// At least four digits, so é reads U+00E9, while longer code points keep all theirs, as in
// U+1F355.
std::string hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

// The keys a box takes: itself, or every key starting so for "stem.*".
std::vector<std::string> keysOf(const TextTables& texts, const std::string& key) {
    // A plain key comes back unchecked, so the caller still has to ask whether it exists. For
    // "menu.*" only the star is cut off: the stem "menu." takes "menu.play" but not "menubar". A
    // stem that matches no key gives an empty list.
    if (key.size() < 2 || key.compare(key.size() - 2, 2, ".*") != 0) return {key};
    const std::string stem = key.substr(0, key.size() - 1);
    std::vector<std::string> out;
    for (const std::string& k : texts.keys())
        if (k.compare(0, stem.size(), stem) == 0) out.push_back(k);
    return out;
}

// A template because textMesh and uiText are separate members whose objects both offer key, size
// and box.
template <class Text>
void addBox(std::vector<TextBox>& out, const Scene& scene, const SceneObject& o, const Text& t) {
    // Texts without a key have nothing to look up. Writing the test as !(box > 0) skips a width of
    // zero or below and also NaN.
    if (t.key.empty() || !(t.box > 0)) return;
    out.push_back({scene.name() + " " + o.path(), t.key, t.size, t.box});
}

} // namespace

TextTables loadTexts(const Settings& settings, const std::string& dataDir) {
    const std::string setting = language::setting(settings);
    const auto& codes = language::codes();
    // Passing an error code makes is_directory answer false on a failure instead of throwing.
    std::error_code ec;
    // A data folder of its own (the examples, the tests' fixtures) may have no
    // words to translate: its scenes keep the words they are written with.
    TextTables texts = std::filesystem::is_directory(std::filesystem::path(dataDir) / "lang", ec)
                           ? TextTables::load(dataDir, codes)
                           : TextTables();
    // The setting is compared with the game's language codes, not with the loaded tables, so a
    // wrong code is refused even when the data folder has no words.
    if (setting != "auto" && std::find(codes.begin(), codes.end(), setting) == codes.end()) {
        std::string all;
        for (const std::string& c : language::codes())
            all += (all.empty() ? "" : ", ") + c;
        settings.refuse("language",
                        "expected \"auto\" or one of " + all + ", got \"" + setting + "\"");
    }
    return texts;
}

std::vector<TextBox> textBoxes(const Scene& scene) {
    std::vector<TextBox> out;
    // An object with both kinds of text adds two entries, each with its own box.
    scene.forEach([&](SceneObject& o) {
        if (o.textMesh) addBox(out, scene, o, *o.textMesh);
        if (o.uiText) addBox(out, scene, o, *o.uiText);
    });
    return out;
}

std::vector<std::string> textFitProblems(const TextTables& texts, const std::vector<TextBox>& boxes,
                                         const std::vector<std::string>& fonts) {
    std::vector<std::string> problems;
    if (texts.codes().empty()) return problems; // a data folder without words keeps its own
    FontStack stack(fonts);
    if (!stack.ok()) {
        problems.emplace_back("no font to measure the texts with");
        return problems;
    }
    for (const TextBox& b : boxes) {
        const std::vector<std::string> keys = keysOf(texts, b.key);
        // Looking at the first key is enough: a starred key's matches were taken from the tables
        // themselves, and a plain key has just the one.
        if (keys.empty() || !texts.hasKey(keys.front())) {
            problems.push_back(b.where + ": key '" + b.key + "' is in no language file");
            continue;
        }
        for (const std::string& code : texts.codes())
            for (const std::string& key : keys) {
                const std::string text = texts.textIn(code, key);
                const std::string at = "language '" + code + "': key '" + key + "': ";
                // The width is skipped when a letter is missing, as it would not be that of the
                // real text.
                if (char32_t c = stack.missingLetter(text)) {
                    problems.push_back(at + "no font has the letter " + hex(c));
                    continue;
                }
                // Scales the measured pixels to the box's text size. 640 pixels at 128 are 5 times
                // the size, so at size 40 the text is 200 wide: too much for a box of 180, while a
                // box of exactly 200 passes.
                const float wide = static_cast<float>(stack.width(text, kMeasurePixels)) /
                                   static_cast<float>(kMeasurePixels) * b.size;
                if (wide > b.box)
                    problems.push_back(at + show(wide) + " wide at size " + show(b.size) + " in " +
                                       b.where + ", whose box is " + show(b.box));
            }
    }
    return problems;
}

} // namespace pk
