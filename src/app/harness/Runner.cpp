// Sections: Running a program; Frames and waits; The finger; Dump; One command

#include "app/harness/Runner.h"

#include "app/HarnessHooks.h"
#include "app/harness/Aim.h"
#include "app/harness/Recorder.h"
#include "engine/Engine.h"
#include "engine/ads/LocalAds.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/store/ProgressStore.h"
#include "engine/tween/TweenRunner.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <ostream>

namespace pk::harness {
namespace {

// --- Running a program ---

Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * t;
}

} // namespace

Runner::Runner(Engine& engine, const Recorder& record, const HarnessHooks& hooks,
               float frameSeconds, std::ostream& out)
    : m_engine(engine), m_context{engine, record, hooks}, m_dt(frameSeconds), m_out(out) {}

void Runner::run(const Program& program) {
    m_program = &program;
    try {
        runAll(program.commands);
    } catch (const std::exception& e) {
        // Handlers are guarded by the engine; what gets here broke the frame itself.
        if (m_current) fail(*m_current, std::string("the run stopped: ") + e.what());
    }
}

void Runner::runAll(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        m_current = &c;
        execute(c);
    }
}

void Runner::fail(const Command& c, const std::string& saw) {
    ++m_failed;
    if (!c.file.empty()) m_out << c.file << ": ";
    m_out << "line " << c.line << ": " << c.source << ": " << saw << "\n" << std::flush;
}

// --- Frames and waits ---

long long Runner::framesFor(double seconds) const {
    // A hair under a whole frame still counts as one: 0.5 s at 60 fps is 30.
    return static_cast<long long>(std::ceil(seconds / m_dt - 1e-6));
}

long long Runner::waitFrames(double seconds) {
    // What shows S seconds on is the last frame drawn by then, so a check after
    // "wait 0.45" sees what a screen of any frame rate shows at 0.45 s. Waits in
    // a row add up from where the last one aimed: "wait 0.45" then "wait 0.1"
    // end 0.55 s on, however the frames fall.
    if (!(seconds > 0)) return 0;
    const double now = static_cast<double>(m_framesRun) * m_dt;
    m_waitAim = std::max(m_waitAim, now) + seconds;
    const auto n = static_cast<long long>(std::floor((m_waitAim - now) / m_dt + 1e-3));
    return std::max<long long>(1, n);
}

void Runner::frames(long long n) {
    auto current = [&] { return m_engine.hasScene() ? &m_engine.scene() : nullptr; };
    for (long long i = 0; i < n; ++i) {
        const Scene* before = current();
        const auto start = std::chrono::steady_clock::now();
        m_engine.frame(m_dt);
        ++m_framesRun;
        if (m_context.hooks.frameDone)
            m_context.hooks.frameDone(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
        // A scene that came in at the end of this frame has not been shown yet.
        m_shown = current() == before ? before : nullptr;
    }
}

// --- The finger ---

void Runner::ensureShown() {
    // A finger can only touch what has been drawn; before its first frame a
    // scene's scripts have not started and would miss the press.
    if (m_engine.hasScene() && &m_engine.scene() != m_shown) frames(1);
}

std::optional<Vec2> Runner::locate(const Command& c, const Aim& aim, bool touch) {
    ensureShown();
    if (!m_engine.hasScene()) {
        fail(c, "no scene is loaded");
        return std::nullopt;
    }
    const Scene& scene = m_engine.scene();
    const CameraView camera = m_engine.camera();
    if (aim.point) return camera.worldToScreen(*aim.point);
    SceneObject* o = chooseTarget(scene, aim.names);
    if (!o) {
        fail(c, noneActive(aim.names));
        return std::nullopt;
    }
    Vec2 px = toScreen(camera, *o, aimBounds(*o).center());
    const Viewport& vp = m_engine.viewport();
    bool onScreen = px.x >= 0 && px.y >= 0 && px.x < static_cast<float>(vp.width) &&
                    px.y < static_cast<float>(vp.height);
    if (touch && !onScreen) {
        // A finger cannot touch what has left the view (a card slid away).
        fail(c, "'" + o->name() + "' is off the screen (at window pixel " + formatNumber(px.x) +
                    ", " + formatNumber(px.y) + ")");
        return std::nullopt;
    }
    return px;
}

void Runner::down(Vec2 px) {
    m_at = px;
    m_engine.pointer().press(px);
    if (m_markTouches) {
        char line[64];
        std::snprintf(line, sizeof line, "touch at %.3f s", double(m_framesRun) * double(m_dt));
        log::info(line);
    }
    m_context.touchUpdate = m_engine.audio().updates() + 1; // the frame about to run
    frames(1);
}

void Runner::up() {
    m_engine.pointer().release();
    frames(1);
}

void Runner::glide(Vec2 to, double seconds, const Aim* follow) {
    Vec2 from = m_at;
    long long n = std::max<long long>(1, framesFor(seconds));
    for (long long i = 1; i <= n; ++i) {
        // Like a finger following it with the eye: the target is aimed at where it
        // is on screen now, so one that moves (or a camera that moves) is not missed.
        if (follow)
            if (std::optional<Vec2> now = aimNow(*follow)) to = *now;
        m_at = lerp(from, to, static_cast<float>(i) / static_cast<float>(n));
        m_engine.pointer().moveTo(m_at);
        frames(1);
    }
}

std::optional<Vec2> Runner::aimNow(const Aim& aim) const {
    if (!m_engine.hasScene()) return std::nullopt;
    const CameraView camera = m_engine.camera();
    if (aim.point) return camera.worldToScreen(*aim.point);
    SceneObject* o = chooseTarget(m_engine.scene(), aim.names);
    if (!o) return std::nullopt; // gone during the glide: keep going where it last was
    return toScreen(camera, *o, aimBounds(*o).center());
}

void Runner::rub(const Command& c) {
    auto start = locate(c, c.aim, true);
    if (!start) return;
    down(*start);
    // The target is looked up after the press: pressing may have changed the scene.
    SceneObject* target =
        m_engine.hasScene() ? chooseTarget(m_engine.scene(), c.to.names) : nullptr;
    if (!target) {
        fail(c, m_engine.hasScene() ? noneActive(c.to.names) : "no scene is loaded");
        up();
        return;
    }
    Rect box = aimBounds(*target);
    // The target may be gone after a frame; the path is fixed now.
    bool ui = target->isInterface();
    Vec2 shift = m_engine.camera().shiftOf(*target);
    Vec2 centre = box.center();
    Vec2 reach{(box.maxX - box.minX) * 0.4f, (box.maxY - box.minY) * 0.4f}; // 80% of the box
    m_at = toScreen(m_engine.camera(), *target, centre);
    m_engine.pointer().moveTo(m_at);
    frames(1);
    // A 3:2 Lissajous figure from the centre, 2 s a round: it crosses the whole
    // box in every direction, the same way on every run.
    long long n = framesFor(c.seconds);
    for (long long i = 1; i <= n; ++i) {
        if (!m_engine.hasScene()) break;
        double t = static_cast<double>(i) * m_dt * std::numbers::pi;
        Vec2 p{centre.x + reach.x * static_cast<float>(std::sin(3 * t)),
               centre.y + reach.y * static_cast<float>(std::sin(2 * t))};
        const CameraView camera = m_engine.camera();
        m_at = camera.designToScreen((ui ? p : camera.view.worldToDesign(p)) + shift);
        m_engine.pointer().moveTo(m_at);
        frames(1);
    }
    up();
}

namespace {
// --- Dump ---

bool animated(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->parent())
        if (p->animator) return true;
    return false;
}
} // namespace

void Runner::dump(const Command& c) {
    using nlohmann::json;
    json d;
    d["line"] = c.line;
    d["scene"] = m_engine.hasScene() ? json(m_engine.scene().name()) : json(nullptr);
    d["timeScale"] = m_engine.timeScale();
    d["time"] = m_engine.clock().now();
    d["frame"] = m_engine.clock().frame();
    json offered = json::array(), buttons = json::array(), places = json::object();
    // Where each object at rest stands, to the hundredth: one still moving (by
    // a tween, or an animator of its own or above it) would differ with the
    // moment the dump falls on.
    auto hundredths = [](float v) { return std::round(static_cast<double>(v) * 100) / 100 + 0.0; };
    if (m_engine.hasScene())
        m_engine.scene().forEach(
            [&](SceneObject& o) {
                if (o.destroyPending()) return;
                if (o.getByType("mopcDrag")) offered.push_back(o.name());
                if (o.button && o.button->enabled) buttons.push_back(o.name());
                if (o.sprite && !m_engine.scene().tweens().anyRunning(o) && !animated(o)) {
                    Vec3 p = o.localPosition();
                    places[o.name()] = {hundredths(p.x), hundredths(p.y)};
                }
            },
            true);
    d["offered"] = offered;
    d["buttons"] = buttons;
    d["places"] = places;
    const HarnessHooks& hooks = m_context.hooks;
    if (hooks.allFields) {
        json fields = json::object();
        try {
            for (auto& [k, v] : hooks.allFields())
                fields[k] = v;
        } catch (const std::exception& e) {
            fields = json{{"error", e.what()}};
        }
        d["fields"] = fields;
    } else {
        d["fields"] = nullptr;
    }
    json store = json::object();
    try {
        for (auto& [k, v] : m_engine.store().all())
            store[k] = v;
    } catch (const std::exception&) {
        store = nullptr;
    }
    d["store"] = store;
    d["errors"] = m_context.record.errors();
    // Object names come from scene files; replace rather than throw on bad UTF-8.
    m_out << d.dump(-1, ' ', false, json::error_handler_t::replace) << "\n" << std::flush;
}

// --- One command ---

void Runner::execute(const Command& c) {
    using K = Command::Kind;
    const HarnessHooks& hooks = m_context.hooks;
    switch (c.kind) {
    case K::Scene:
        m_shown = nullptr;
        try {
            m_engine.loadNow(c.name);
        } catch (const std::exception& e) {
            fail(c, std::string("cannot load scene '") + c.name + "': " + e.what());
        }
        break;
    case K::Wait:
        frames(waitFrames(c.seconds));
        break;
    case K::Frames:
        frames(c.count);
        break;
    case K::Press:
        if (auto p = locate(c, c.aim, true)) {
            down(*p);
            up();
        }
        break;
    case K::Down:
        if (auto p = locate(c, c.aim, true)) down(*p);
        break;
    case K::Move:
        if (auto p = locate(c, c.aim)) {
            m_at = *p;
            m_engine.pointer().moveTo(*p);
            frames(1);
        }
        break;
    case K::Glide:
        if (auto p = locate(c, c.to)) glide(*p, c.seconds, &c.to);
        break;
    case K::Up:
        up();
        break;
    case K::Back:
        m_engine.pressBack();
        frames(1);
        break;
    case K::Drag: {
        auto from = locate(c, c.aim, true);
        if (!from) break;
        down(*from);
        // Where to go is read after the press, as a finger would see it.
        if (auto to = locate(c, c.to, true)) glide(*to, c.seconds, &c.to);
        up();
        break;
    }
    case K::Rub:
        rub(c);
        break;
    case K::Until: {
        long long limit = framesFor(c.seconds);
        Observation o = observe(c.condition, m_context);
        for (long long i = 0; !o.holds && i < limit; ++i) {
            frames(1);
            o = observe(c.condition, m_context);
        }
        if (o.holds)
            pass();
        else
            fail(c, "not within " + formatNumber(c.seconds) + " s; saw " + o.saw);
        break;
    }
    case K::Expect: {
        Observation o = observe(c.condition, m_context);
        if (o.holds)
            pass();
        else
            fail(c, "saw " + o.saw);
        break;
    }
    case K::If:
        runAll(observe(c.condition, m_context).holds ? c.then : c.otherwise);
        break;
    case K::SetStore:
        try {
            m_engine.store().set(c.name, static_cast<int>(c.count));
        } catch (const std::exception& e) {
            fail(c, e.what());
        }
        break;
    case K::SetField:
        if (!hooks.setField) {
            fail(c, "no game hooks");
            break;
        }
        try {
            hooks.setField(c.name, c.value);
        } catch (const std::exception& e) {
            fail(c, e.what());
        }
        break;
    case K::SetTimeScale:
        m_engine.setTimeScale(static_cast<float>(c.number));
        break;
    case K::SetSize:
        // A window of another shape, as on a tablet: drawing, touch and aim follow.
        m_engine.viewport().width = static_cast<int>(c.count);
        m_engine.viewport().height = static_cast<int>(c.number);
        break;
    case K::SetAds: {
        auto* ads = dynamic_cast<LocalAds*>(AdKits::shared().display);
        AdFill fill{};
        parseAdFill(c.value, fill);
        if (ads)
            ads->setFill(fill);
        else
            fail(c, "no local ads in this run");
        break;
    }
    case K::Util:
        if (!hooks.util) {
            fail(c, "no game hooks");
            break;
        }
        try {
            if (auto result = hooks.util(c.name, c.args))
                m_out << "line " << c.line << ": " << c.name << " -> " << *result << "\n";
        } catch (const std::exception& e) {
            fail(c, e.what());
        }
        break;
    case K::Screenshot:
        if (!hooks.screenshot) {
            fail(c, "screenshots need the renderer");
            break;
        }
        try {
            if (!hooks.screenshot(c.name)) fail(c, "could not write '" + c.name + "'");
        } catch (const std::exception& e) {
            fail(c, e.what());
        }
        break;
    case K::Picture:
        if (std::string why;
            !hooks.picture || !hooks.picture(c.name, c.value, static_cast<int>(c.count), why))
            fail(c, hooks.picture ? why : "pictures need the renderer");
        break;
    case K::Dump:
        dump(c);
        break;
    case K::Repeat:
        for (long long i = 0; i < c.count; ++i)
            runAll(c.then);
        break;
    case K::Call:
        // The parser made sure the procedure exists and calls nothing in a circle.
        runAll(m_program->procedures.at(c.name));
        m_current = &c;
        break;
    case K::Monkey:
        monkey(c);
        break;
    }
}

} // namespace pk::harness
