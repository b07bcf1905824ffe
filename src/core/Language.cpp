/*
 * Picks the language code and hands it to the texts and the audio. chosen() gathers the stored
 * number, the setting and the system's list, and choose() decides from those values alone, so it
 * can be tried without a store. remember() writes first and then runs the same choice again.
 */
#include "core/Language.h"

#include "core/Progress.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/platform/PreferredLanguages.h"
#include "engine/platform/Settings.h"
#include "engine/platform/TextTables.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"
#include "engine/store/ProgressStore.h"

#include <algorithm>

namespace pk::language {
namespace {

bool known(std::string_view code) {
    const auto& all = codes();
    // An exact match: a code with a region, such as "pt-BR", is not found.
    return std::find(all.begin(), all.end(), code) != all.end();
}

} // namespace

const std::vector<std::string>& codes() {
    static const std::vector<std::string> kCodes = {"en", "es", "fr", "de", "it",
                                                    "pt", "nl", "pl", "tr", "ru"};
    return kCodes;
}

std::string setting(const Settings& settings) {
    return settings.has("language") ? settings.string("language") : std::string("auto");
}

std::string choose(int stored, std::string_view setting, const std::vector<std::string>& system) {
    const auto& all = codes();
    // With "de" at index 3 the store holds 4, read back as all[3]. Zero or a number past the list
    // falls through to the next source.
    if (stored >= 1 && stored <= static_cast<int>(all.size()))
        return all[static_cast<std::size_t>(stored - 1)];
    if (setting != "auto" && known(setting)) return std::string(setting);
    // The system's order decides, not the order of codes().
    for (const std::string& s : system)
        if (known(s)) return s;
    return all.front();
}

std::string chosen(const SceneServices& services) {
    return choose(progress::get(services.store(), progress::Language), setting(services.settings()),
                  preferredLanguages());
}

void use(SceneServices& services, const std::string& code) {
    services.texts().setLanguage(code);
    services.audio().setLanguage(code);
}

void retext(Scene& scene, const TextTables& texts) {
    putInWords(scene, texts);
}

void remember(SceneServices& services, const std::string& code) {
    const auto& all = codes();
    auto it = std::find(all.begin(), all.end(), code);
    // A code outside the list, "auto" among them, is stored as 0.
    progress::set(services.store(), progress::Language,
                  it == all.end() ? 0 : static_cast<int>(it - all.begin()) + 1);
    // Chosen afresh, not taken from `code`: after "auto" the setting or the system decides.
    use(services, chosen(services));
}

} // namespace pk::language
