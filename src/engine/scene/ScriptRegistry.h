#pragma once
// Every script type registers itself once: its type name, the methods callable
// by name (buttons, delayed calls, tween completions, animation events) and the
// fields scene files may set. Registration is explicit (a register function per
// module) so nothing depends on static-initialisation order.
//
//   reg.add<Kitchen>("Kitchen")
//       .method("PlayFunction", &Kitchen::PlayFunction)
//       .field("speed", &Kitchen::speed);

#include "engine/scene/Script.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <variant>
#include <vector>

namespace pk {

class SceneObject;

// Tells whoever sets a field which FieldValue alternative it expects; the kinds follow the order
// of the variant's types.
enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    BoolList,
    IntList,
    FloatList,
    StringList,
    Object,
    ObjectList,
};

using FieldValue = std::variant<bool, int, float, std::string, std::vector<bool>, std::vector<int>,
                                std::vector<float>, std::vector<std::string>, SceneObject*,
                                std::vector<SceneObject*>>;

struct ScriptType {
    using Method = std::function<void(Script&, SceneObject* argument)>;
    struct Field {
        FieldKind kind;
        std::function<void(Script&, const FieldValue&)> set;
    };
    std::string name;
    std::function<std::unique_ptr<Script>()> create;
    std::function<std::unique_ptr<Script>(const Script&)> copy;
    std::map<std::string, Method, std::less<>> methods;
    std::map<std::string, Field, std::less<>> fields;

    // Null when the name isn't registered. The pointer leads into the map, so registering the type
    // again, which clears the methods, invalidates it.
    const Method* method(std::string_view n) const {
        auto it = methods.find(n);
        return it == methods.end() ? nullptr : &it->second;
    }
};

// Has no general body: a field of a type without a specialization below fails to link.
template <class T> FieldKind fieldKindOf();

class ScriptRegistry {
public:
    template <class T> class Builder {
    public:
        explicit Builder(ScriptType& t) : m_type(t) {}
        Builder& method(const std::string& name, void (T::*fn)()) {
            // The cast is unchecked and relies on the script being a T. The argument is dropped,
            // so a method without parameters can still be called as a message that carries one.
            m_type.methods[name] = [fn](Script& s, SceneObject*) { (static_cast<T&>(s).*fn)(); };
            return *this;
        }
        Builder& method(const std::string& name, void (T::*fn)(SceneObject*)) {
            m_type.methods[name] = [fn](Script& s, SceneObject* a) { (static_cast<T&>(s).*fn)(a); };
            return *this;
        }
        template <class F> Builder& field(const std::string& name, F T::*member) {
            m_type.fields[name] = {fieldKindOf<F>(), [member](Script& s, const FieldValue& v) {
                                       // std::get converts nothing: an int 3 given to a float
                                       // field throws bad_variant_access, so the value must
                                       // already hold exactly F.
                                       static_cast<T&>(s).*member = std::get<F>(v);
                                   }};
            return *this;
        }

    private:
        ScriptType& m_type;
    };

    /// Registers T under `name`. Registering a name again refills the same type
    /// record, so scripts made from the earlier registration stay valid.
    template <class T> Builder<T> add(const std::string& name) {
        auto& slot = m_byName[name];
        if (!slot) slot = std::make_unique<ScriptType>();
        ScriptType* raw = slot.get();
        raw->name = name;
        // Cleared so that names missing from the new registration don't linger with the old
        // functions.
        raw->methods.clear();
        raw->fields.clear();
        raw->create = [raw] {
            std::unique_ptr<Script> s = std::make_unique<T>();
            tagType(*s, raw);
            return s;
        };
        raw->copy = [raw](const Script& from) {
            // Script's copy constructor doesn't carry the type over, so the copy has to be tagged
            // again.
            std::unique_ptr<Script> s = std::make_unique<T>(static_cast<const T&>(from));
            tagType(*s, raw);
            return s;
        };
        // If one class is registered under two names, the later record is the one typeOf() finds;
        // create() still tags with the record it came from.
        m_byType[std::type_index(typeid(T))] = raw;
        return Builder<T>(*raw);
    }

    const ScriptType* find(std::string_view name) const;
    /// The registered type of a script made with `SceneObject::add<T>()`.
    const ScriptType* typeOf(const Script& script) const;
    std::vector<std::string> names() const;

    /// The registry of the running program.
    static ScriptRegistry& shared();

    /// While one lives, shared() answers with `registry`: each test case gets a
    /// registry of its own, so what one case registers can never change what the
    /// next one finds (the game's code looks types up through shared()).
    class Override {
    public:
        explicit Override(ScriptRegistry& registry);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        ScriptRegistry* m_previous;
    };

private:
    static ScriptRegistry*& current();
    static void tagType(Script& s, const ScriptType* t) { s.m_type = t; }
    std::map<std::string, std::unique_ptr<ScriptType>, std::less<>> m_byName;
    std::map<std::type_index, const ScriptType*> m_byType;
};

// Full specializations are ordinary functions, so each needs inline to be defined in a header that
// several sources include.
template <> inline FieldKind fieldKindOf<bool>() {
    return FieldKind::Bool;
}
template <> inline FieldKind fieldKindOf<int>() {
    return FieldKind::Int;
}
template <> inline FieldKind fieldKindOf<float>() {
    return FieldKind::Float;
}
template <> inline FieldKind fieldKindOf<std::string>() {
    return FieldKind::String;
}
template <> inline FieldKind fieldKindOf<std::vector<bool>>() {
    return FieldKind::BoolList;
}
template <> inline FieldKind fieldKindOf<std::vector<int>>() {
    return FieldKind::IntList;
}
template <> inline FieldKind fieldKindOf<std::vector<float>>() {
    return FieldKind::FloatList;
}
template <> inline FieldKind fieldKindOf<std::vector<std::string>>() {
    return FieldKind::StringList;
}
template <> inline FieldKind fieldKindOf<SceneObject*>() {
    return FieldKind::Object;
}
template <> inline FieldKind fieldKindOf<std::vector<SceneObject*>>() {
    return FieldKind::ObjectList;
}

} // namespace pk
