#pragma once
// The languages the system (or, in a page, the browser) asks for, most wanted
// first, as lower-case language codes without their country ("pt" for "pt_BR").

#include <string>
#include <vector>

namespace pk {

/// SDL's preferred locales, reduced to language codes, duplicates dropped.
std::vector<std::string> preferredLanguages();

/// "pt_BR", "pt-BR" or "PT" as "pt"; empty for what is not a language code.
std::string languageOfLocale(const std::string& locale);

} // namespace pk
