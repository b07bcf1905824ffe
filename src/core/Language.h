#pragma once
// Which language the game speaks: the one a grown-up chose in the corner (kept
// in the progress store), else the `language` setting when it names one, else
// the first of the system's languages the game has, else English.

#include <string>
#include <string_view>
#include <vector>

namespace pk {
class Scene;
class SceneServices;
class Settings;
class TextTables;
} // namespace pk

namespace pk::language {

/// Every language the game has, English first. The store keeps a choice as its
/// place here plus one: add new languages at the end only.
const std::vector<std::string>& codes();

/// The `language` setting: "auto" when it is not given.
std::string setting(const Settings& settings);

/// The choice as described above; `stored` is the store's value (0: none).
std::string choose(int stored, std::string_view setting, const std::vector<std::string>& system);

/// The choice for this run (store, settings and the system's languages).
std::string chosen(const SceneServices& services);
/// Puts `code` in use for the words and the spoken lines.
void use(SceneServices& services, const std::string& code);
/// The scene's texts with a key read again in the language in use (a change of
/// language while the scene is up; a new scene reads them as it comes in).
void retext(Scene& scene, const TextTables& texts);
/// The corner's choice: kept in the store and put in use; "auto" forgets it.
void remember(SceneServices& services, const std::string& code);

} // namespace pk::language
