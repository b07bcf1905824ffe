/*
 * Passes a script's timing requests to its scene's scheduler and clock. The script's own address
 * serves as the owner key, by which its sequences and calls are later found and stopped. The scene
 * is reached through m_object, so timing calls need an attached script and can't be made from a
 * constructor.
 */
#include "engine/scene/Script.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

#include <stdexcept>

namespace pk {

Script::~Script() = default;

Scene& Script::scene() const {
    return m_object->scene();
}

SceneServices& Script::services() const {
    return scene().services();
}

std::string_view Script::typeName() const {
    return m_type ? std::string_view(m_type->name) : "Script";
}

void Script::start(Sequence sequence, std::string name) {
    scene().scheduler().start({this, std::string(typeName())}, std::move(sequence), std::move(name),
                              scene().clock().now());
}

void Script::stopSequences() {
    scene().scheduler().stopSequences(this);
}

bool Script::busy() const {
    return scene().scheduler().busy(this);
}

void Script::invoke(std::string method, float delay) {
    // Looked up when due, as a call by name is: a missing method is an error then.
    auto call = [this, method] {
        const ScriptType::Method* m = type() ? type()->method(method) : nullptr;
        if (!m) throw std::runtime_error("no method named '" + method + "'");
        (*m)(*this, nullptr);
    };
    // The lambda holds its own copy of the name, as `method` is moved away here. At time 12, a
    // delay of 0.5 makes it due at 12.5.
    scene().scheduler().invoke({this, std::string(typeName())}, std::move(method), std::move(call),
                               scene().clock().now() + delay);
}

void Script::cancelInvoke(std::string_view method) {
    scene().scheduler().cancelInvoke(this, method);
}

double Script::time() const {
    return scene().clock().now();
}

float Script::deltaTime() const {
    return scene().clock().delta();
}

} // namespace pk
