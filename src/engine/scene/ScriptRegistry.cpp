/*
 * Finds registered script types by name or by a script's own C++ type, and keeps the swappable
 * pointer behind shared().
 */
#include "engine/scene/ScriptRegistry.h"

namespace pk {

const ScriptType* ScriptRegistry::find(std::string_view name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second.get();
}

const ScriptType* ScriptRegistry::typeOf(const Script& script) const {
    // Exact match only: a class derived from a registered one is not found through its base.
    auto it = m_byType.find(std::type_index(typeid(script)));
    return it == m_byType.end() ? nullptr : it->second;
}

std::vector<std::string> ScriptRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [n, t] : m_byName)
        out.push_back(n);
    return out;
}

// Returned by reference so Override can repoint it.
ScriptRegistry*& ScriptRegistry::current() {
    static ScriptRegistry registry;
    static ScriptRegistry* answer = &registry;
    return answer;
}

ScriptRegistry& ScriptRegistry::shared() {
    return *current();
}

ScriptRegistry::Override::Override(ScriptRegistry& registry) : m_previous(current()) {
    current() = &registry;
}

// Nested overrides must end in reverse order, as each restores the pointer it saw.
ScriptRegistry::Override::~Override() {
    current() = m_previous;
}

} // namespace pk
