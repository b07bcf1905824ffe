#include "engine/scene/Script.h"

#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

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
    scene().scheduler().start(*this, std::move(sequence), std::move(name), scene().clock().now());
}

void Script::stopSequences() {
    scene().scheduler().stopSequences(*this);
}

void Script::invoke(std::string method, float delay) {
    scene().scheduler().invoke(*this, std::move(method), scene().clock().now() + delay);
}

void Script::cancelInvoke(std::string_view method) {
    scene().scheduler().cancelInvoke(*this, method);
}

double Script::time() const {
    return scene().clock().now();
}

float Script::deltaTime() const {
    return scene().clock().delta();
}

} // namespace pk
