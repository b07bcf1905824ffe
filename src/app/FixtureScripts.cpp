#include "app/FixtureScripts.h"

#include "engine/input/PointerEvent.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScriptRegistry.h"

#include <stdexcept>
#include <string>

namespace pk {
namespace {

std::string who(const Script& s, const std::string& label) {
    return std::string(s.typeName()) + " " + (label.empty() ? s.object().name() : label);
}

// Counts the calls it gets by name (buttons, delayed calls) and the presses
// that reach its object: "FixtureCounter <label>: Count 2", "... down", "... up".
class FixtureCounter : public Script {
public:
    std::string label; ///< names it in the log; the object's name when empty
    int count = 0;

    void Count() { log::info(who(*this, label) + ": Count " + std::to_string(++count)); }
    void onPointerDown(const PointerEvent&) override { log::info(who(*this, label) + ": down"); }
    void onPointerUp(const PointerEvent&) override { log::info(who(*this, label) + ": up"); }
};

// Follows the finger while pressed; says where it was let go.
class FixtureDragFollow : public Script {
public:
    void onPointerDrag(const PointerEvent& e) override {
        object().setWorldPosition({e.world.x, e.world.y, object().worldPosition().z});
    }
    void onPointerUp(const PointerEvent&) override {
        Vec3 p = object().localPosition();
        log::info(who(*this, {}) + ": dropped at " + std::to_string(p.x) + " " +
                  std::to_string(p.y));
    }
};

// A timed sequence that logs at each step: "FixtureSequence <object>: step 1",
// then after `delay` s "step 2", then after another `delay` s "done".
class FixtureSequence : public Script {
public:
    float delay = 0.5f;

    void start() override { Script::start(Steps(), "Steps"); }

private:
    Sequence Steps() {
        std::string me = who(*this, {});
        log::info(me + ": step 1");
        co_await wait(delay);
        log::info(me + ": step 2");
        co_await wait(delay);
        log::info(me + ": done");
    }
};

// Its first per-frame step throws, to show the error guard at work: the error
// is logged once and the next frames go on ("FixtureThrowOnce <object>: still updating").
class FixtureThrowOnce : public Script {
public:
    void update() override {
        ++m_updates;
        if (m_updates == 1) throw std::runtime_error("fixture failure");
        if (m_updates == 2) log::info(who(*this, {}) + ": still updating");
    }

private:
    int m_updates = 0;
};

} // namespace

void registerFixtureScripts(ScriptRegistry& registry) {
    registry.add<FixtureCounter>("FixtureCounter")
        .method("Count", &FixtureCounter::Count)
        .field("label", &FixtureCounter::label);
    registry.add<FixtureDragFollow>("FixtureDragFollow");
    registry.add<FixtureSequence>("FixtureSequence").field("delay", &FixtureSequence::delay);
    registry.add<FixtureThrowOnce>("FixtureThrowOnce");
}

} // namespace pk
