/*
 * Fills an Animator from an object's "animator" JSON. States are read first, each with its length
 * ahead of its tracks and events, because their times are checked against that length. Parameters
 * follow, and then the transitions, which may name only states and parameters already read. A
 * track's target is a path of child names, and children are created after their parent's parts are
 * read, so each track queues its target check with Load::later while the rest is checked on the
 * spot.
 */
#include "engine/data/loader/AnimatorPart.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <iterator>
#include <set>

namespace pk::loader {
namespace {

// Both ends count as inside: for a length of 2, times 0 and 2 pass and 2.5 fails.
void checkTime(float time, const Animator::State& st, const At& at) {
    if (time < 0 || time > st.length)
        at.fail("must be within the state's " + show(st.length) + " s, got " + show(time));
}

void readTrack(Load& load, const json& tj, const At& at, Animator::State& st, SceneObject& o) {
    using Property = Animator::Property;
    // A new property needs a row here, and if it changes the sprite also a place in needsSprite
    // below.
    static constexpr std::pair<std::string_view, Property> kProperties[] = {
        {"x", Property::X},
        {"y", Property::Y},
        {"z", Property::Z},
        {"rotationZ", Property::RotationZ},
        {"rotationY", Property::RotationY},
        {"scaleX", Property::ScaleX},
        {"scaleY", Property::ScaleY},
        {"alpha", Property::Alpha},
        {"image", Property::Image},
    };
    if (!tj.is_object()) expected(at, "a track object", tj);
    Keys t(&tj, at.src, o.path() + "/animator", at.key + ".");
    Animator::Track& track = st.tracks.emplace_back();
    t.read("target", track.target);
    std::string property;
    convert(t.need("property", "a track needs the property it drives"), t.at("property"), property);
    auto known = std::find_if(std::begin(kProperties), std::end(kProperties),
                              [&](auto& kp) { return kp.first == property; });
    if (known == std::end(kProperties)) {
        std::vector<std::string> all;
        for (auto& kp : kProperties)
            all.emplace_back(kp.first);
        t.at("property")
            .fail("unknown property '" + property + "' (one of " + joined(all, " or ") + ")");
    }
    track.property = known->second;
    bool images = track.property == Property::Image;
    const char* key = images ? "images" : "keys";
    const json& frames =
        list(t.need(key, images ? "an image track needs its images" : "a track needs its keys"),
             t.at(key), images ? "[time, \"art/x.svg\"]" : "[time, value]");
    if (frames.empty()) t.at(key).fail("a track needs at least one key");
    float last = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        At kat = t.at(key).item(i);
        const json& f = frames[i];
        if (!f.is_array() || f.size() != 2)
            expected(kat, images ? "[time, \"art/x.svg\"]" : "[time, value]", f);
        float time = 0;
        convert(f[0], kat.item(0), time);
        checkTime(time, st, kat.item(0));
        // Equal times are allowed: 0, 1, 1 passes, while 0, 1, 0.5 fails at its third key.
        if (i > 0 && time < last) kat.item(0).fail("keys must be in time order");
        last = time;
        if (images) {
            std::string image;
            convert(f[1], kat.item(1), image);
            load.checkImage(image, kat.item(1));
            track.images.push_back({time, image});
        } else {
            float value = 0;
            convert(f[1], kat.item(1), value);
            track.keys.push_back({time, value});
        }
    }
    t.done();

    // The target is a path of child names below the animated object.
    At atTarget = t.at("target");
    // Copied for the check that runs later: track belongs to an Animator local to readAnimator,
    // which is gone by then. Only the object itself is held by address.
    std::string target = track.target;
    bool needsSprite = track.property == Property::Alpha || images;
    SceneObject* self = &o;
    load.later([=] {
        SceneObject* cur = self;
        std::string_view rest = target;
        // Takes one name off the front each time round: "arm/hand" gives "arm" with "hand" left,
        // then "hand" with nothing left. An empty target is the object itself, and of children
        // with the same name the first is taken.
        while (!rest.empty()) {
            std::size_t slash = rest.find('/');
            std::string_view step = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
            SceneObject* next = nullptr;
            for (std::size_t c = 0; c < cur->childCount() && !next; ++c)
                if (cur->child(c).name() == step) next = &cur->child(c);
            if (!next) atTarget.fail("no child '" + std::string(step) + "' under " + cur->path());
            cur = next;
        }
        if (needsSprite && !cur->sprite)
            atTarget.fail(cur->path() + " has no sprite for this track to change");
    });
}

// The items of the list `key` of `k`, each an object read by `readItem(keys, at)`.
template <class ReadItem>
void readObjects(Keys& k, std::string_view key, std::string_view ofWhat, const char* anItem,
                 const std::string& path, ReadItem readItem) {
    // A missing list is not an error and reads nothing. readItem gets a fresh Keys for each item
    // and must end it with done(), which is not called here.
    const json* items = k.get(key);
    if (!items) return;
    list(*items, k.at(key), ofWhat);
    for (std::size_t i = 0; i < items->size(); ++i) {
        const json& item = (*items)[i];
        At at = k.at(key).item(i);
        if (!item.is_object()) expected(at, anItem, item);
        Keys keys(&item, at.src, path, at.key + ".");
        readItem(keys, at);
    }
}

} // namespace

// Without the part, o.animator is left as it was. The Animator is put together in a local and
// assigned last, so a fault found on the way leaves the object without a partial one.
void readAnimator(Load& load, Keys& k, SceneObject& o) {
    auto p = part(k, "animator");
    if (!p) return;
    Animator a;
    p->read("enabled", a.enabled);
    readNotNegative(*p, "crossFade", a.crossFade);
    // Refuses duplicate states, and afterwards tells whether a transition's "from" and "to" or
    // "current" name a real state.
    std::set<std::string, std::less<>> names;
    readObjects(*p, "states", "states", "a state object", p->path(), [&](Keys& s, const At&) {
        Animator::State& st = a.states.emplace_back();
        convert(s.need("name", "a state needs a name"), s.at("name"), st.name);
        if (!names.insert(st.name).second)
            s.at("name").fail("two states are named '" + st.name + "'");
        // A clip shorter than a hundredth of a second passes many times a frame:
        // nothing anyone could see, only work.
        constexpr float kMinLength = 0.01f;
        // Only a length given in the file is tested; otherwise the State's own default holds. The
        // negated >= would make a NaN fail too.
        if (s.read("length", st.length) && !(st.length >= kMinLength))
            s.at("length").fail("must be at least " + show(kMinLength) + " s, got " +
                                show(st.length));
        s.read("loop", st.loop);
        if (const json* tracks = s.get("tracks")) {
            list(*tracks, s.at("tracks"), "tracks");
            for (std::size_t j = 0; j < tracks->size(); ++j)
                readTrack(load, (*tracks)[j], s.at("tracks").item(j), st, o);
        }
        readObjects(s, "events", "events", "an event object", p->path(), [&](Keys& ek, const At&) {
            Animator::Event& ev = st.events.emplace_back();
            // Unlike track keys, events need not be in time order.
            convert(ek.need("time"), ek.at("time"), ev.time);
            checkTime(ev.time, st, ek.at("time"));
            convert(ek.need("method"), ek.at("method"), ev.method);
            ek.done();
        });
        s.done();
    });
    if (const json* params = p->get("parameters")) {
        if (!params->is_object())
            expected(p->at("parameters"), "an object of \"name\": true/false", *params);
        for (auto& [name, value] : params->items())
            convert(value, p->at("parameters").member(name), a.parameters[name]);
    }
    readObjects(*p, "transitions", "transitions", "a transition object", p->path(),
                [&](Keys& t, const At& at) {
                    Animator::Transition& tr = a.transitions.emplace_back();
                    // "from" may be left out, "to" may not. A "parameter" must be one of those
                    // read above, which is why the parameters come before the transitions.
                    if (t.read("from", tr.from) && !names.count(tr.from))
                        t.at("from").fail("no state is named '" + tr.from + "'");
                    convert(t.need("to"), t.at("to"), tr.to);
                    if (!names.count(tr.to)) t.at("to").fail("no state is named '" + tr.to + "'");
                    if (t.read("parameter", tr.parameter) && !a.parameters.count(tr.parameter))
                        t.at("parameter").fail("'" + tr.parameter + "' is not in the parameters");
                    t.read("value", tr.value);
                    t.read("atEnd", tr.atEnd);
                    // Without either it would fire every frame, over and over.
                    if (tr.parameter.empty() && !tr.atEnd)
                        at.fail("a transition needs a \"parameter\" or \"atEnd\": true");
                    t.done();
                });
    // The first state in the file is the default start: with states idle and walk it is idle.
    // Without states, whatever "current" names is refused.
    if (p->read("current", a.current)) {
        if (!names.count(a.current)) p->at("current").fail("no state is named '" + a.current + "'");
    } else if (!a.states.empty()) {
        a.current = a.states.front().name;
    }
    p->done();
    o.animator = a;
}

} // namespace pk::loader
