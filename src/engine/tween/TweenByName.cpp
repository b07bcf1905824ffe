/*
 * Turns loosely typed named arguments into a TweenRequest and issues it on the target's scene.
 * readTweenRequest first rejects unknown names, then reads each value through a helper that
 * supplies a default when it is absent and throws TweenNameError when its kind is wrong. The
 * completion call is attached last, by sendOnComplete. Reading finishes before the runner is asked
 * for anything, so a request that throws leaves running tweens as they were.
 */
#include "engine/tween/TweenByName.h"

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <string_view>

namespace pk {
namespace {

// Spelled in lower case because TweenArgs stores its names that way and the check compares them
// exactly. A new argument must be listed here as well as read below, or using it throws.
constexpr std::array<std::string_view, 12> kKnown{"x",
                                                  "y",
                                                  "z",
                                                  "time",
                                                  "speed",
                                                  "delay",
                                                  "easetype",
                                                  "looptype",
                                                  "islocal",
                                                  "oncomplete",
                                                  "oncompletetarget",
                                                  "path"};

[[noreturn]] void wrongKind(const std::string& name, const char* kind) {
    throw TweenNameError("tween argument '" + name + "' must be " + kind);
}

// Absent and wrong kind differ: no "x" gives nothing and that axis stays, while "x" given as true
// or as text throws.
std::optional<float> number(const TweenArgs& args, std::string_view name) {
    const TweenValue* v = args.get(name);
    if (!v) return std::nullopt;
    if (const float* f = std::get_if<float>(v)) return *f;
    wrongKind(std::string(name), "a number");
}

bool flag(const TweenArgs& args, std::string_view name) {
    const TweenValue* v = args.get(name);
    if (!v) return false;
    if (const bool* b = std::get_if<bool>(v)) return *b;
    // Scene data and scripts sometimes pass 0/1 for a flag.
    if (const float* f = std::get_if<float>(v)) return *f != 0;
    wrongKind(std::string(name), "true or false");
}

Ease easeOf(const TweenArgs& args) {
    const TweenValue* v = args.get("easetype");
    if (!v) return kDefaultEase;
    if (const auto* name = std::get_if<std::string>(v)) {
        // A misspelt name throws, but a position never does: 40 quietly gives the default curve.
        if (auto e = easeByName(*name)) return *e;
        throw TweenNameError("unknown easing '" + *name + "'");
    }
    if (const auto* pos = std::get_if<float>(v)) return easeByPosition(*pos);
    wrongKind("easetype", "an easing name or position");
}

LoopType loopOf(const TweenArgs& args) {
    const TweenValue* v = args.get("looptype");
    if (!v) return LoopType::None;
    if (const auto* name = std::get_if<std::string>(v)) {
        if (auto l = loopByName(*name)) return *l;
        throw TweenNameError("unknown loop type '" + *name + "'");
    }
    if (const auto* pos = std::get_if<float>(v)) return loopByPosition(*pos);
    wrongKind("looptype", "a loop name or position");
}

std::vector<Vec3> pathOf(const TweenArgs& args, const SceneObject& target) {
    const TweenValue* v = args.get("path");
    if (!v) return {};
    if (const auto* points = std::get_if<std::vector<Vec3>>(v)) return *points;
    if (const auto* name = std::get_if<std::string>(v)) {
        // The points are copied into the request, so it keeps its own list.
        auto found = target.scene().paths.find(*name);
        if (found != target.scene().paths.end()) return found->second;
        log::warn("tween on '" + target.name() + "': no path named '" + *name + "'");
        // The runner ignores a path request with fewer than two points, so an empty list leaves a
        // path already running undisturbed.
        return {};
    }
    wrongKind("path", "points or a path name");
}

} // namespace

TweenRequest readTweenRequest(const TweenArgs& args, SceneObject& target) {
    for (const auto& [name, value] : args.items()) {
        bool known = false;
        for (std::string_view k : kKnown)
            known = known || name == k;
        if (!known) throw TweenNameError("unknown tween argument '" + name + "'");
    }
    TweenRequest r;
    r.x = number(args, "x");
    r.y = number(args, "y");
    r.z = number(args, "z");
    r.local = flag(args, "islocal");
    r.time = number(args, "time").value_or(1.0f);
    // 0 means no speed, which leaves the duration to time. Above 0 it overrides time except for
    // shakes: a move of 10 units at speed 5 lasts 2 seconds.
    r.speed = number(args, "speed").value_or(0.0f);
    r.delay = number(args, "delay").value_or(0.0f);
    r.ease = easeOf(args);
    r.loop = loopOf(args);
    r.path = pathOf(args, target);

    const TweenValue* method = args.get("oncomplete");
    // Without a method there is nothing to send, so "oncompletetarget" is not looked at.
    if (!method) return r;
    const auto* name = std::get_if<std::string>(method);
    if (!name) wrongKind("oncomplete", "a method name");
    SceneObject* receiver = &target;
    if (const TweenValue* v = args.get("oncompletetarget")) {
        const auto* o = std::get_if<SceneObject*>(v);
        if (!o) wrongKind("oncompletetarget", "an object");
        // A null object counts as not given, and the target stays the receiver.
        if (*o) receiver = *o;
    }
    sendOnComplete(r, *receiver, *name);
    return r;
}

void sendOnComplete(TweenRequest& request, const SceneObject& receiver, std::string method) {
    // By id, not by pointer: the receiver may be destroyed before the motion ends.
    Scene* scene = &receiver.scene();
    std::uint64_t id = receiver.id();
    // Stands in for the callback when requests are compared: "open" sent to object 7 gives
    // "open@7", so asking again matches and the motion runs on. Built before the method name is
    // moved into the callback below.
    request.completionKey = method + "@" + std::to_string(id);
    // Lets the runner's forget() find this request and drop its call when the receiver goes away.
    request.completionReceiver = id;
    request.onComplete = [scene, id, call = std::move(method)] {
        if (SceneObject* o = scene->byId(id)) o->send(call);
    };
}

void requestByName(SceneObject& target, TweenKind kind, const TweenArgs& args) {
    target.scene().tweens().request(target, kind, readTweenRequest(args, target));
}

} // namespace pk
