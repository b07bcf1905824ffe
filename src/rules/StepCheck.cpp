#include "rules/StepCheck.h"

#include "engine/data/DataIndex.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/ParallelFor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/time/Clock.h"

#include <algorithm>
#include <exception>
#include <filesystem>

namespace pk {
namespace {

bool hasMethod(const ScriptRegistry& registry, std::string_view type, std::string_view method) {
    const ScriptType* t = registry.find(type);
    return t && t->method(method);
}

std::string noMethod(std::string_view type, std::string_view method,
                     const ScriptRegistry& registry) {
    if (!registry.find(type)) return "no script type '" + std::string(type) + "' is registered";
    return "step '" + std::string(method) + "' is no method of " + std::string(type);
}

// The loader names files inside the data folder relative to it; at start-up the
// folder is said too, so "data/scenes/MainMenu.json" can be opened as written.
std::string inData(const SceneLoader& loader, const std::string& shown) {
    if (shown.starts_with('/')) return shown;
    return (std::filesystem::path(loader.dataDir()) / shown).generic_string();
}

bool receives(const SceneObject& o, std::string_view method) {
    for (std::size_t i = 0; i < o.scriptCount(); ++i)
        if (o.script(i).type() && o.script(i).type()->method(method)) return true;
    return false;
}

// An animation event goes to the scripts of the animator's own object; one that
// none of them has would pass silently on every play. The loader knows buttons'
// targets; events are checked here, in the loader's form of message.
void eventProblems(const Scene& scene, const std::string& file, std::vector<std::string>& out) {
    scene.forEach([&](SceneObject& o) {
        if (!o.animator) return;
        const auto& states = o.animator->states;
        for (std::size_t s = 0; s < states.size(); ++s)
            for (std::size_t e = 0; e < states[s].events.size(); ++e) {
                const std::string& method = states[s].events[e].method;
                if (receives(o, method)) continue;
                out.push_back(file + ": " + o.path() + "/animator: key 'states[" +
                              std::to_string(s) + "].events[" + std::to_string(e) +
                              "].method': no script on " + o.path() + " has the method '" + method +
                              "'");
            }
    });
}

} // namespace

std::vector<std::string> dropRuleProblems(const std::vector<DropRule>& rules,
                                          const ScriptRegistry& registry) {
    std::vector<std::string> problems;
    for (const DropRule& rule : rules)
        for (const DropStep& step : rule.steps) {
            if (hasMethod(registry, rule.stepsOn, step.method)) continue;
            problems.push_back("drop rule " + std::to_string(rule.number) + ": " +
                               std::string(step.object) + ": " +
                               noMethod(rule.stepsOn, step.method, registry));
        }
    return problems;
}

std::vector<std::string> scriptCallProblems(std::span<const ScriptCall> calls,
                                            const ScriptRegistry& registry) {
    std::vector<std::string> problems;
    for (const ScriptCall& call : calls)
        if (!hasMethod(registry, call.type, call.method))
            problems.push_back("call on " + std::string(call.holder) + ": " +
                               noMethod(call.type, call.method, registry));
    return problems;
}

std::vector<std::string> sceneNames(const SceneLoader& loader) {
    return DataIndex::read(loader.dataDir()).namesIn("scenes", ".json");
}

std::vector<std::string> sceneProblems(const SceneLoader& loader, const std::string& name,
                                       const SceneVisitor& visit) {
    std::vector<std::string> problems;
    // Built and dropped again: loading runs no script, only builds the tree.
    Clock clock;
    try {
        std::unique_ptr<Scene> scene = loader.load(name, clock);
        eventProblems(*scene, inData(loader, "scenes/" + name + ".json"), problems);
        if (visit) visit(*scene);
    } catch (const LoadError& e) {
        problems.push_back(inData(loader, e.what()));
    }
    return problems;
}

std::vector<std::string> sceneProblems(const SceneLoader& loader, const SceneVisitor& visit) {
    // Every scene file is built once: side by side, as the start waits for it.
    // Each has its own clock and tree; the loader and the registry are only read.
    std::vector<std::string> names;
    try {
        names = sceneNames(loader);
    } catch (const DataIndexError& e) {
        return {e.what()};
    }
    std::vector<std::vector<std::string>> found(names.size());
    std::vector<std::exception_ptr> failed(names.size());
    parallelFor(
        names.size(),
        [&](std::size_t i) {
            try {
                found[i] = sceneProblems(loader, names[i], visit);
            } catch (...) {
                failed[i] = std::current_exception();
            }
        },
        std::min(4u, workerCount()));
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (failed[i]) std::rethrow_exception(failed[i]);
        for (std::string& p : found[i])
            problems.push_back(std::move(p));
    }
    return problems;
}

std::vector<std::string> checkStepNames(const ScriptRegistry& registry, const SceneLoader& loader,
                                        const SceneVisitor& visit) {
    std::vector<std::string> problems = dropRuleProblems(dropRules(), registry);
    for (std::string& p : scriptCallProblems(kScriptCalls, registry))
        problems.push_back(std::move(p));
    for (std::string& p : sceneProblems(loader, visit))
        problems.push_back(std::move(p));
    return problems;
}

} // namespace pk
