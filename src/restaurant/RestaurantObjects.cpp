/*
 * Small helpers that find scene objects and change a single property, throwing when the object or
 * part is absent. anyNamed falls back to a search through all objects of the name, while the
 * setters rely on Scene::find.
 */
#include "restaurant/RestaurantObjects.h"

#include "core/Utilities.h"
#include "engine/anim/Animators.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace pk {

SceneObject& anyNamed(const Scene& scene, std::string_view name) {
    // An active object wins; among several inactive ones, the first that findAll lists is taken.
    if (SceneObject* active = scene.tryFind(name)) return *active;
    auto all = scene.findAll(name);
    if (all.empty()) throw std::runtime_error("no object named '" + std::string(name) + "'");
    return *all.front();
}

SceneObject& need(SceneObject* field, const char* fieldName) {
    if (!field) throw std::runtime_error(std::string("ServingScript.") + fieldName + " is not set");
    return *field;
}

std::string nameOf(const SceneObject& object) {
    SceneObject& found = object.scene().find(object.name());
    // Compares addresses, not names, since the facade would act on whichever object the name
    // finds.
    if (&found != &object)
        throw std::runtime_error("two active objects are named '" + object.name() + "' (" +
                                 found.path() + " and " + object.path() + ")");
    return object.name();
}

void setJelly(const Scene& scene, std::string_view name, bool on) {
    SceneObject& o = scene.find(name);
    o.need(o.sprite, "sprite").jelly = on;
}

void setAnimatorBool(const Scene& scene, std::string_view name, std::string_view parameter,
                     bool value) {
    setAnimatorBool(scene.find(name), parameter, value);
}

void setFill(SceneObject& object, float amount) {
    // The amount is not clamped here, so callers must keep it within 0..1.
    object.need(object.fillImage, "fill image").amount = amount;
}

void setAnyText(const Scene& scene, std::string_view name, std::string_view text) {
    SceneObject& o = scene.find(name);
    // An object with both kinds of text goes to the facade, so only a pure interface text is
    // written here.
    if (o.uiText && !o.textMesh) {
        o.uiText->text = std::string(text);
        return;
    }
    Utilities::Instance().changeText(name, text);
}

} // namespace pk
