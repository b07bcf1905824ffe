/*
 * Builds an object's scripts from JSON in two phases. While an entry is read, the script is
 * created, its plain fields are set and it is attached; fields that name other objects become
 * closures, collected in a Late list and handed to Load::later, because the objects they name may
 * not exist yet. The registered ScriptType drives this: it creates the script, and its field list
 * decides which keys are looked up.
 */
#include "engine/data/loader/ScriptReader.h"

#include "engine/data/loader/References.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScriptRegistry.h"

#include <functional>

namespace pk::loader {
namespace {

using Late = std::vector<std::function<void(Script&)>>; // sets object references

// A field of a plain type T.
template <class T>
void setPlain(Script& script, const ScriptType::Field& field, const json& v, const At& at) {
    T value{};
    convert(v, at, value);
    // Naming T outright keeps the stored type the one the field's kind asked for, with no implicit
    // conversion between bool, int and float.
    field.set(script, FieldValue(std::in_place_type<T>, std::move(value)));
}

void setField(Load& load, Script& script, const ScriptType::Field& field, const json& v,
              const At& at, Late& late) {
    switch (field.kind) {
    case FieldKind::Bool:
        return setPlain<bool>(script, field, v, at);
    case FieldKind::Int:
        return setPlain<int>(script, field, v, at);
    case FieldKind::Float:
        return setPlain<float>(script, field, v, at);
    case FieldKind::String:
        return setPlain<std::string>(script, field, v, at);
    case FieldKind::BoolList:
        field.set(script, FieldValue(listOf<bool>(v, at, "true/false")));
        return;
    case FieldKind::IntList:
        field.set(script, FieldValue(listOf<int>(v, at, "integers")));
        return;
    case FieldKind::FloatList:
        field.set(script, FieldValue(listOf<float>(v, at, "numbers")));
        return;
    case FieldKind::StringList:
        field.set(script, FieldValue(listOf<std::string>(v, at, "strings")));
        return;
    case FieldKind::Object: {
        if (v.is_null()) {
            // A null needs no lookup, so it is set at once and adds nothing to `late`.
            field.set(script, FieldValue(std::in_place_type<SceneObject*>, nullptr));
            return;
        }
        std::string name = refName(v, at, false);
        // The closure runs after this call has returned, so it copies the name, place and setter.
        // `load` is held by reference and must still be alive then.
        late.push_back([&load, name, at, set = field.set](Script& s) {
            set(s, FieldValue(std::in_place_type<SceneObject*>, resolve(load.scene(), name, at)));
        });
        return;
    }
    case FieldKind::ObjectList: {
        list(v, at, "references {\"ref\": \"name\"}");
        std::vector<std::string> names;
        // The shape of every item is checked now, while the JSON is at hand; only the names are
        // kept. The index is used again when resolving, so a bad third item is reported as item 2
        // in both phases.
        for (std::size_t i = 0; i < v.size(); ++i)
            names.push_back(refName(v[i], at.item(i), false));
        late.push_back([&load, names, at, set = field.set](Script& s) {
            std::vector<SceneObject*> objects;
            for (std::size_t i = 0; i < names.size(); ++i)
                objects.push_back(resolve(load.scene(), names[i], at.item(i)));
            set(s, FieldValue(std::move(objects)));
        });
        return;
    }
    }
}

} // namespace

void readScripts(Load& load, Keys& k, SceneObject& o) {
    const json* scripts = k.get("scripts");
    if (!scripts) return;
    At atList = k.at("scripts");
    list(*scripts, atList, "scripts");
    for (std::size_t i = 0; i < scripts->size(); ++i) {
        const json& sj = (*scripts)[i];
        At at = atList.item(i);
        // "Mover" is short for {"type": "Mover"}.
        json shorthand;
        // `entry` may point at `shorthand`, and `s` reads through it, so `shorthand` is declared
        // outside the branch to last for the whole iteration.
        const json* entry = &sj;
        if (sj.is_string()) {
            shorthand = json{{"type", sj}};
            entry = &shorthand;
        } else if (!sj.is_object()) {
            expected(at, "{\"type\": \"ScriptType\", \"fields\": {...}}", sj);
        }
        Keys s(entry, at.src, o.path(), at.key + ".");
        std::string typeName;
        convert(s.need("type", "a script needs its type"), s.at("type"), typeName);
        const ScriptType* type = load.registry().find(typeName);
        if (!type) s.at("type").fail("unknown script type '" + typeName + "'");
        std::unique_ptr<Script> script = type->create();
        s.read("enabled", script->enabled);
        const json* fields = s.get("fields");
        s.done();

        Late late;
        if (fields) {
            if (!fields->is_object())
                expected(s.at("fields"), "an object of \"field\": value", *fields);
            Keys f(fields, at.src, o.path() + "/" + typeName);
            // Goes by the type's declared fields, not by the order of keys in the JSON. A field
            // the entry leaves out is not set and keeps what create() gave it.
            for (auto& [name, field] : type->fields)
                if (const json* v = f.get(name))
                    setField(load, *script, field, *v, f.at(name), late);
            f.done();
        }
        // Ownership passes to the object here, so the deferred setters below use the reference
        // attach returns, not the moved-from pointer.
        Script& attached = o.attach(std::move(script));
        for (auto& set : late)
            load.later([&attached, set = std::move(set)] { set(attached); });
    }
}

} // namespace pk::loader
