#pragma once
// Every step name the game's tables and scene files give, resolved against the
// registered script methods before the first scene, so a misspelt step stops
// the start instead of failing when a child first reaches that drop or button.

#include "rules/DropRules.h"
#include "rules/ScriptCalls.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace pk {

class Scene;
class SceneLoader;
class ScriptRegistry;

/// Shown every scene the check builds (other start-up checks read them too, so
/// no scene is built twice); called from the check's workers, several at once.
using SceneVisitor = std::function<void(const Scene&)>;

/// One line per drop-rule step that is no method of its holder's script type
/// ("drop rule 7: knife: step 'TomatoCuttin' is no method of CreatingElements").
std::vector<std::string> dropRuleProblems(const std::vector<DropRule>& rules,
                                          const ScriptRegistry& registry);

/// One line per call by name whose method its script type lacks.
std::vector<std::string> scriptCallProblems(std::span<const ScriptCall> calls,
                                            const ScriptRegistry& registry);

/// One line per scene file in <data>/scenes/ that does not load, and per animation
/// event no script of its object has, in the loader's "FILE: OBJECT_PATH: key
/// 'KEY': reason" form ("data/scenes/MainMenu.json: /playBtn/button: key
/// 'method': ..."). Loading resolves every button's method against the scripts of its target.
std::vector<std::string> sceneProblems(const SceneLoader& loader, const SceneVisitor& visit = {});
/// The same for the one scene `name`.
std::vector<std::string> sceneProblems(const SceneLoader& loader, const std::string& name,
                                       const SceneVisitor& visit = {});
/// The scene files directly in <data>/scenes/, by name, sorted.
std::vector<std::string> sceneNames(const SceneLoader& loader);

/// All of the above for the game's own tables: what the app and the harness run
/// at start-up; any line stops the start.
std::vector<std::string> checkStepNames(const ScriptRegistry& registry, const SceneLoader& loader,
                                        const SceneVisitor& visit = {});

} // namespace pk
