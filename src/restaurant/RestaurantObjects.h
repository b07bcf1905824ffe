#pragma once
// The few changes to restaurant objects the Utilities facade does not offer:
// switching objects on and off, the wobble flag, animator booleans, the bar's
// fill, interface texts, and finding a switched-off object. By name, like the
// facade, and just as strict: a missing object or part throws.

#include <string>
#include <string_view>

namespace pk {

class Scene;
class SceneObject;

/// The object named `name`, active or not (a card's button, a switched-off bar).
SceneObject& anyNamed(const Scene& scene, std::string_view name);
/// `field` must be set: a scene-data reference the scene file left empty throws.
SceneObject& need(SceneObject* field, const char* fieldName);
/// The name of `object` for the facade; throws if the name finds another
/// object, so two objects sharing a name show up as an error, not a wrong target.
std::string nameOf(const SceneObject& object);

void setJelly(const Scene& scene, std::string_view name, bool on);
void setAnimatorBool(const Scene& scene, std::string_view name, std::string_view parameter,
                     bool value);
/// Fill amount 0..1 of the object's fill image.
void setFill(SceneObject& object, float amount);
/// The text of a text mesh or of an interface text, whichever the object has.
void setAnyText(const Scene& scene, std::string_view name, std::string_view text);

} // namespace pk
