#pragma once
// The start-up check of the game's words: every language file has every key,
// the `language` setting names a language the game has, and every text a scene
// gives a box fits it in every language, measured with the fonts that draw it.

#include "engine/platform/TextTables.h"

#include <string>
#include <vector>

namespace pk {

class Scene;
class Settings;

/// A scene text with a key and the width it may take.
struct TextBox {
    std::string where; ///< "MainMenu /parentGate/gatePrompt"
    std::string key;   ///< a table key, or "digit.*" for every key so starting
    float size = 0;    ///< letter height, world units
    float box = 0;     ///< widest allowed, world units
};

/// The game's languages from <dataDir>/lang/ (none when the folder has no lang/);
/// throws TextTableError naming the file, the language and the key, or
/// SettingsError for a `language` setting that is neither "auto" nor one of them.
TextTables loadTexts(const Settings& settings, const std::string& dataDir);

/// Every text with a key and a box in `scene`.
std::vector<TextBox> textBoxes(const Scene& scene);

/// One line per key a box names that no table has, per text wider than its
/// box and per letter no font has: "language 'ru': key 'gate.prompt': 7.9 wide at
/// size 0.36 in MainMenu /parentGate/gatePrompt, whose box is 7.4". The text library
/// must be started; `fonts` is the main font first, then its stand-ins.
std::vector<std::string> textFitProblems(const TextTables& texts, const std::vector<TextBox>& boxes,
                                         const std::vector<std::string>& fonts);

} // namespace pk
