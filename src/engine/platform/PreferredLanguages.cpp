/*
 * Reduces each locale SDL reports to its language code and keeps the first of each, so the
 * system's order of preference survives.
 */
#include "engine/platform/PreferredLanguages.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace pk {

std::string languageOfLocale(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Locale names such as "C.UTF-8" or "POSIX" leave one or five letters here and so come out
    // empty.
    return code.size() >= 2 && code.size() <= 3 ? code : std::string();
}

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> out;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return out;
    // The list ends at an entry whose language is null.
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string code = languageOfLocale(l->language);
        if (!code.empty() && std::find(out.begin(), out.end(), code) == out.end())
            out.push_back(std::move(code));
    }
    SDL_free(locales);
    return out;
}

} // namespace pk
