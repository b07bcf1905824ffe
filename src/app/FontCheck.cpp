/*
 * Proves before the game starts that its font can be opened: the setting is looked up, a file is
 * chosen, and that file is opened once as a trial and closed again, so only its path goes back to
 * the caller.
 */
#include "app/FontCheck.h"

#include "engine/platform/DataFiles.h"
#include "engine/platform/Settings.h"
#include "engine/render/TextCache.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <memory>

namespace pk {
namespace {

bool regularFile(const std::filesystem::path& p) {
    return dataFileExists(p.string());
}

} // namespace

std::string checkedFont(const Settings& settings, const std::string& dataDir) {
    const std::string setting = settings.string("font");
    // An empty setting skips this test and leaves the choice to findFont.
    if (!setting.empty() && !regularFile(setting) &&
        !regularFile(std::filesystem::path(dataDir) / setting))
        settings.refuse("font", "no font file '" + setting + "' (looked for it as written and in " +
                                    dataDir + ")");
    std::string file = findFont(setting, dataDir); // not const: returned by move
    if (file.empty())
        settings.refuse("font", "no font found: install fonts-comic-neue or name a font file");
    if (TTF_Init() != 0)
        settings.refuse("font", std::string("cannot start the text library: ") + TTF_GetError());
    // Declared before the font so that it is destroyed after it: TTF_CloseFont has to run before
    // TTF_Quit, also when a refusal throws.
    struct Quit {
        ~Quit() { TTF_Quit(); }
    } quit;
    std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(
        TTF_OpenFontRW(openDataFile(file).release(), 1, 32), TTF_CloseFont);
    if (!font) settings.refuse("font", "cannot open font " + file + ": " + TTF_GetError());
    return file;
}

} // namespace pk
