// Sections: Comparing numbers, angles and texts; Yes, no and unknown; Each condition; What a check
// saw

#include "app/harness/Conditions.h"

#include "app/HarnessHooks.h"
#include "app/harness/Aim.h"
#include "app/harness/Recorder.h"
#include "app/harness/TouchOverlap.h"
#include "engine/Engine.h"
#include "engine/ads/LocalAds.h"
#include "engine/audio/Audio.h"
#include "engine/base/FloatChars.h"
#include "engine/scene/Scene.h"
#include "engine/store/ProgressStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>

namespace pk::harness {
namespace {

using CK = Condition::Kind;

// --- Comparing numbers, angles and texts ---

template <class T> bool compare(T a, Op op, T b) {
    // Equality is exact here; field() gives = and != between numbers a tolerance of its own before
    // it gets this far.
    switch (op) {
    case Op::Eq:
        return a == b;
    case Op::Ne:
        return a != b;
    case Op::Lt:
        return a < b;
    case Op::Le:
        return a <= b;
    case Op::Gt:
        return a > b;
    case Op::Ge:
        return a >= b;
    }
    return false;
}

std::optional<double> asNumber(const std::string& s) {
    double v = 0;
    const char* b = s.data();
    const char* e = b + s.size();
    auto [p, ec] = fromChars(b, e, v);
    // The whole text must be a number: "12" gives 12, while "12px" stops early at the p and gives
    // nothing, as does an empty text.
    if (ec != std::errc() || p != e || b == e) return std::nullopt;
    return v;
}

// The edge counts as near: a difference of exactly `eps` passes. NaN is near nothing.
bool near(double a, double b, double eps) {
    return std::fabs(a - b) <= eps;
}

// Angles are equal modulo 360: 359.995 is within 0.01 of 0.
bool nearAngle(double a, double b, double eps) {
    // The shorter way round is what counts: 10 and 350 differ by 340, so the distance is min(340,
    // 20) = 20. Angles of -90 and 270 differ by 360, which leaves 0, so they are equal.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d) <= eps;
}

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// --- Yes, no and unknown ---

// A condition about something that is not there (no such object, no sprite,
// no game hooks) can be neither true nor false: it is Unknown, and stays
// false under `not`, so `not alpha ghost 1` never passes for a missing ghost.
struct Seen {
    // Empty means Unknown, which observe() turns into a failure before it looks at `not`.
    std::optional<bool> holds;
    // What was found, worded for the report whichever way the condition went.
    std::string saw;
};
Seen yes(std::string saw) {
    return {true, std::move(saw)};
}
Seen no(std::string saw) {
    return {false, std::move(saw)};
}
Seen unknown(std::string saw) {
    return {std::nullopt, std::move(saw)};
}
Seen known(bool b, std::string saw) {
    return {b, std::move(saw)};
}

// With alternatives the condition holds when it holds for any of them; it is
// false when it is false for at least one and true for none.
Seen forObjects(const Condition& c, const Context& x,
                const std::function<Seen(const SceneObject&)>& test) {
    // Without this, a check made before any scene is loaded would ask the engine for a scene it
    // does not have.
    if (!x.engine.hasScene()) return unknown("no scene is loaded");
    // Starts as Unknown and stays so when every name is Unknown.
    Seen all;
    for (const std::string& n : c.names) {
        const SceneObject* o = x.engine.scene().tryFind(n);
        Seen one = o ? test(*o) : unknown(noneActive({n}));
        // True replaces anything, false replaces only Unknown, and Unknown replaces nothing. For
        // three names that give Unknown, false and true, the result goes from Unknown to false to
        // true, and a later false would leave it true.
        if (one.holds && (*one.holds || !all.holds)) all.holds = one.holds;
        if (!all.saw.empty()) all.saw += "; ";
        // There is no early exit on a true answer, so the report covers every alternative; the
        // name is put in front only when there are several to tell apart.
        all.saw += c.names.size() > 1 ? n + ": " + one.saw : one.saw;
    }
    return all;
}

// --- Each condition ---

Seen shown(const SceneObject& o) {
    // An object with nothing to draw is Unknown rather than hidden, so `not visible` on it fails
    // instead of passing by accident.
    if (!o.sprite && !o.textMesh && !o.uiText && !o.fillImage)
        return unknown("'" + o.name() + "' has no sprite, text or fill image");
    // One visible part is enough. Only the parts' own flags are read: a sprite with alpha 0 or one
    // outside the window still counts as shown.
    bool on = (o.sprite && o.sprite->visible) || (o.textMesh && o.textMesh->visible) ||
              (o.uiText && o.uiText->visible) || (o.fillImage && o.fillImage->visible);
    return known(on, on ? "shown" : "hidden");
}

// A missing script is a plain no, unlike a missing object, so the negated condition passes for an
// object that is there without the script.
Seen hasScript(const SceneObject& o, const char* type) {
    bool has = o.getByType(type) != nullptr;
    return known(has, has ? std::string("has ") + type : std::string("no ") + type + " script");
}

// Compares as numbers when both sides read as numbers, otherwise as text, where only = and != have
// a meaning.
Seen field(const Condition& c, const Context& x) {
    if (!x.hooks.getField) return unknown("no game hooks");
    std::optional<std::string> got = x.hooks.getField(c.text);
    if (!got) return unknown("no field named '" + c.text + "'");
    std::string saw = "field " + c.text + " = " + *got;
    auto a = asNumber(*got);
    auto b = asNumber(c.value);
    if (a && b) {
        // Values come back as text; a float printed by the game may carry noise
        // in the last digits, so equality is to a millionth.
        double tol = 1e-6 * std::max(1.0, std::fabs(*b));
        // The tolerance grows with the expected value but never drops below a millionth: 0.000001
        // for 0.5, 0.002 for 2000.
        bool eq = near(*a, *b, tol);
        // Only = and != use the tolerance; the orderings are exact. A field of 3.0000001 is
        // therefore both = 3 and > 3.
        bool holds = c.op == Op::Eq ? eq : c.op == Op::Ne ? !eq : compare(*a, c.op, *b);
        return known(holds, saw);
    }
    // Ordering texts would put "10" before "9", so it is refused as Unknown, which fails under
    // `not` as well.
    if (c.op != Op::Eq && c.op != Op::Ne)
        return unknown(saw + " (not numbers: only = and != compare text)");
    return known(compare(*got, c.op, c.value), saw);
}

// Answers one condition without applying its `not`, which is left to observe(). Calls in here may
// throw; observe() catches that too. The numeric cases index `n` unchecked, so a condition must
// arrive with as many numbers as its kind reads: one for alpha, two for scale, two or three for a
// position.
Seen evaluate(const Condition& c, const Context& x) {
    const auto& n = c.numbers;
    switch (c.kind) {
    case CK::Scene: {
        // Unknown rather than no, so `not scene X` fails while nothing is loaded.
        if (!x.engine.hasScene()) return unknown("no scene is loaded");
        const std::string& now = x.engine.scene().name();
        for (const std::string& s : c.names)
            if (s == now) return yes("scene " + now);
        return no("scene " + now);
    }
    case CK::Active: {
        // Absence is this condition's answer, not a reason it cannot tell.
        if (!x.engine.hasScene()) return no("no scene is loaded");
        // Any one of the names will do, and the first one found is reported.
        for (const std::string& name : c.names)
            if (x.engine.scene().tryFind(name)) return yes(name + " is active");
        return no(noneActive(c.names));
    }
    case CK::Visible:
        return forObjects(c, x, shown);
    case CK::Enabled:
        return forObjects(c, x, [](const SceneObject& o) {
            if (!o.button) return unknown("'" + o.name() + "' has no button");
            return known(o.button->enabled, o.button->enabled ? "enabled" : "disabled");
        });
    // This and the next case look only for the script that the game attaches; whether the object
    // is visible or can be touched plays no part.
    case CK::Offered:
        return forObjects(c, x, [](const SceneObject& o) { return hasScript(o, "mopcDrag"); });
    case CK::Pulsing:
        return forObjects(c, x, [](const SceneObject& o) { return hasScript(o, "ScalingEffect"); });
    case CK::Store: {
        const ProgressStore& store = x.engine.store();
        int v = store.get(c.text);
        std::string saw = "store " + c.text + " = " + std::to_string(v);
        // A key that was never set is still compared, using whatever get() returns for it; the
        // report mentions it, and `stored` is the condition that tells the two apart.
        if (!store.has(c.text)) saw += " (never set)";
        return known(compare(static_cast<double>(v), c.op, n[0]), saw);
    }
    case CK::Stored: {
        const ProgressStore& store = x.engine.store();
        // A definite no, so `not stored` passes for a key that was never set.
        if (!store.has(c.text)) return no("store " + c.text + " never set");
        return yes("store " + c.text + " = " + std::to_string(store.get(c.text)));
    }
    case CK::Field:
        return field(c, x);
    case CK::Pos:
        return forObjects(c, x, [&](const SceneObject& o) {
            // Relative to the parent, not to the world. The third number is optional, and without
            // it any z will do.
            Vec3 p = o.localPosition();
            bool holds = near(p.x, n[0], c.eps) && near(p.y, n[1], c.eps) &&
                         (n.size() < 3 || near(p.z, n[2], c.eps));
            return known(holds, "at (" + formatNumber(p.x) + ", " + formatNumber(p.y) + ", " +
                                    formatNumber(p.z) + ")");
        });
    case CK::OnScreen:
        return forObjects(c, x, [&](const SceneObject& o) {
            // The middle of the same box the pointer commands aim at, in window pixels, so the
            // expected numbers depend on the window's size.
            Vec2 p = toScreen(x.engine.camera(), o, aimBounds(o).center());
            return known(near(p.x, n[0], c.eps) && near(p.y, n[1], c.eps),
                         "at window pixel (" + formatNumber(p.x) + ", " + formatNumber(p.y) + ")");
        });
    case CK::Rot:
        return forObjects(c, x, [&](const SceneObject& o) {
            // Only the turn about z is compared, and full turns do not matter.
            float z = o.localEuler().z;
            return known(nearAngle(z, n[0], c.eps), "angle " + formatNumber(z));
        });
    case CK::Scale:
        return forObjects(c, x, [&](const SceneObject& o) {
            Vec3 s = o.localScale();
            // The sign counts: an object mirrored with x = -1 does not match 1. The z scale is not
            // looked at.
            return known(near(s.x, n[0], c.eps) && near(s.y, n[1], c.eps),
                         "scale (" + formatNumber(s.x) + ", " + formatNumber(s.y) + ")");
        });
    case CK::Alpha:
        return forObjects(c, x, [&](const SceneObject& o) {
            if (!o.sprite) return unknown("'" + o.name() + "' has no sprite");
            // The sprite's own alpha; a parent's transparency is not taken into account.
            float a = o.sprite->color.a;
            return known(near(a, n[0], c.eps), "alpha " + formatNumber(a));
        });
    case CK::Order:
        return forObjects(c, x, [&](const SceneObject& o) {
            if (!o.sprite) return unknown("'" + o.name() + "' has no sprite");
            // Orders are whole numbers, so a fraction in the expected number is cut off: 2.9 asks
            // for 2.
            return known(o.sprite->order == static_cast<int>(n[0]),
                         "order " + std::to_string(o.sprite->order));
        });
    case CK::Text:
        return forObjects(c, x, [&](const SceneObject& o) {
            // A text mesh wins when an object has both kinds of text.
            const std::string* t = o.textMesh ? &o.textMesh->text
                                   : o.uiText ? &o.uiText->text
                                              : nullptr;
            if (!t) return unknown("'" + o.name() + "' has no text");
            // The whole text must match, including case and spaces.
            return known(*t == c.text, "text " + quoted(*t));
        });
    case CK::Sound:
        return forObjects(c, x, [](const SceneObject& o) {
            if (!o.sound) return unknown("'" + o.name() + "' has no sound");
            return known(o.sound->playing, o.sound->playing ? "playing" : "not playing");
        });
    case CK::SoundFile:
        return forObjects(c, x, [&](const SceneObject& o) {
            if (!o.sound) return unknown("'" + o.name() + "' has no sound");
            const std::string file = x.engine.audio().fileOf(o);
            if (file.empty()) return unknown("'" + o.name() + "' has not started a clip");
            // Matches the end of the path, so "pop.ogg" finds "sounds/pop.ogg" but also
            // "bigpop.ogg". The length test must come first: for a shorter file name the
            // subtraction would wrap round and compare() would throw.
            const bool ends = file.size() >= c.text.size() &&
                              file.compare(file.size() - c.text.size(), c.text.size(), c.text) == 0;
            return known(ends, "file " + quoted(file));
        });
    case CK::Volume:
        return forObjects(c, x, [&](const SceneObject& o) {
            if (!o.sound) return unknown("'" + o.name() + "' has no sound");
            return known(near(o.sound->volume, n[0], c.eps),
                         "volume " + formatNumber(o.sound->volume));
        });
    case CK::Log: {
        // Searches every line the recorder holds, so a match from long before this check counts
        // too.
        for (const auto& l : x.record.lines())
            if (l.text.find(c.text) != std::string::npos) return yes("logged " + quoted(l.text));
        return no("no log line contains " + quoted(c.text));
    }
    case CK::LogCount: {
        // Counts lines, not matches: a line that contains the text twice adds one.
        long long count = 0;
        for (const auto& l : x.record.lines())
            if (l.text.find(c.text) != std::string::npos) ++count;
        return known(compare(static_cast<double>(count), c.op, n[0]),
                     std::to_string(count) + " lines contain " + quoted(c.text));
    }
    case CK::Opened: {
        std::string all;
        for (const std::string& u : x.record.opened()) {
            // A match on the beginning is enough, so a condition can leave out the changing tail
            // of an address. The ones that do not match are gathered for the report.
            if (u.starts_with(c.text)) return yes("opened " + u);
            all += (all.empty() ? "" : ", ") + u;
        }
        return no(all.empty() ? "nothing opened" : "opened only " + all);
    }
    case CK::TimeScale: {
        float s = x.engine.timeScale();
        return known(near(s, n[0], c.eps), "time scale " + formatNumber(s));
    }
    case CK::Answered: {
        // Update 0 stands for no touch so far, and then there is no frame to look in.
        if (x.touchUpdate == 0) return unknown("no touch yet");
        const Audio& a = x.engine.audio();
        if (!c.text.empty()) {
            // A named clip: that one, not only some sound, answered the touch.
            if (a.startedIn(x.touchUpdate, c.text))
                return yes("'" + c.text + "' started in the touch's frame");
            // The answer is already no; this only finds out whether another clip started in that
            // frame, so the report can name it.
            std::string other = a.startedIn(x.touchUpdate);
            return no(other.empty()
                          ? "'" + c.text + "' did not start in the touch's frame"
                          : "'" + other + "', not '" + c.text + "', started in the touch's frame");
        }
        // With no clip named, any sound that started in the touch's frame is an answer.
        if (std::string clip = a.startedIn(x.touchUpdate); !clip.empty())
            return yes("'" + clip + "' started in the touch's frame");
        // Late or silent, the answer is no; the separate wording tells a delayed sound from a
        // missing one.
        if (a.lastStartUpdate() > x.touchUpdate)
            return no("the next sound, '" + a.lastStartClip() + "', started " +
                      std::to_string(a.lastStartUpdate() - x.touchUpdate) + " frame(s) later");
        return no("no sound started since the touch");
    }
    case CK::Errors: {
        int e = x.record.errors();
        return known(compare(static_cast<double>(e), c.op, n[0]),
                     std::to_string(e) + (e == 1 ? " error" : " errors"));
    }
    case CK::Ad:
    case CK::AdCount: {
        // The cast gives null both when there is no ad display and when it is another kind, and
        // either way the condition cannot tell.
        auto* ads = dynamic_cast<LocalAds*>(AdKits::shared().display);
        if (!ads) return unknown("no local ads in this run");
        AdKind kind{};
        parseAdKind(c.text, kind);
        // Both ad conditions share the lookup above and part here: one asks what is on screen now,
        // the other how many were shown.
        if (c.kind == CK::Ad)
            return known(ads->onScreen(kind), std::string(ads->onScreen(kind) ? "a " : "no ") +
                                                  c.text + " ad on screen");
        int shown = ads->shownCount(kind);
        return known(compare(static_cast<double>(shown), c.op, n[0]),
                     std::to_string(shown) + " " + c.text + " ads shown");
    }
    case CK::Overlap: {
        if (!x.engine.hasScene()) return unknown("no scene is loaded");
        std::optional<std::string> found = findTouchOverlap(x.engine);
        // Finding an overlap makes the condition true, so a script that wants none writes it with
        // `not`, and its failure then describes what was found.
        return found ? yes(*found) : no("no two touchable objects share a point");
    }
    }
    return unknown("unknown condition");
}

} // namespace

// --- What a check saw ---

std::string formatNumber(double v) {
    // Without this, -0.0004 would print as "-0.000" and be trimmed to "-0".
    if (std::fabs(v) < 0.0005) v = 0; // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    std::string s = buf;
    // Trims 1.500 to "1.5" and 2.000 to "2.", whose point goes next. The point also stops the
    // trimming, so 100.000 becomes "100" and not "1".
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The way in for a check: evaluates the condition, turns a thrown exception into Unknown, and
// applies `not` last.
Observation observe(const Condition& c, const Context& x) {
    Seen s;
    try {
        s = evaluate(c, x);
    } catch (const std::exception& e) {
        // No store, a failing game hook: the condition cannot tell.
        s = unknown(e.what());
    }
    // Must come before the negation, or `not` would turn "cannot tell" into a pass.
    if (!s.holds) return {false, s.saw};
    // Differing from `negated` flips the answer only under `not`: a false condition passes when
    // negated, and a true one then fails.
    return {*s.holds != c.negated, s.saw};
}

} // namespace pk::harness
