// The harness's `monkey N [SEED]`: N random touches like a child's, anywhere on the
// screen, then a check that the game still offers something to do. Kept apart from
// Runner.cpp, which plays the scripted commands.

#include "app/harness/Runner.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

#include <ostream>
#include <random>

namespace pk::harness {
namespace {

// How long a timed sequence (a customer walking in, a card sliding in) may take to
// offer the next thing to touch.
constexpr double kSomethingToDoWithin = 15;

// An enabled button or an object offered for dragging, active and not being destroyed.
bool somethingToDo(Engine& engine) {
    if (!engine.hasScene()) return false;
    bool found = false;
    engine.scene().forEach(
        [&](SceneObject& o) {
            if (found || o.destroyPending()) return;
            found = (o.button && o.button->enabled) || o.getByType("mopcDrag");
        },
        true);
    return found;
}

} // namespace

void Runner::monkey(const Command& c) {
    std::mt19937 rng(static_cast<std::uint32_t>(c.number));
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    auto point = [&] {
        const Viewport& vp = m_engine.viewport();
        // Whole pixels inside the window: never off the screen.
        return Vec2{static_cast<float>(std::floor(uniform(0, vp.width))),
                    static_cast<float>(std::floor(uniform(0, vp.height)))};
    };
    long long taps = 0, holds = 0, drags = 0, glides = 0;
    for (long long i = 0; i < c.count && m_engine.hasScene(); ++i) {
        ensureShown();
        const double kind = uniform(0, 1);
        down(point());
        if (kind < 0.4) {
            ++taps;
        } else if (kind < 0.6) {
            ++holds;
            frames(static_cast<long long>(uniform(10, 60)));
        } else if (kind < 0.8) {
            ++drags;
            glide(point(), uniform(0.1, 0.6));
        } else {
            ++glides; // a long wandering path through a few points
            for (int leg = 0, legs = static_cast<int>(uniform(2, 5)); leg < legs; ++leg)
                glide(point(), uniform(0.1, 0.4));
        }
        up();
        frames(static_cast<long long>(uniform(0, 12)));
    }
    m_out << "line " << c.line << ": monkey -> " << taps + holds + drags + glides << " events ("
          << taps << " taps, " << holds << " holds, " << drags << " drags, " << glides
          << " glides)\n"
          << std::flush;

    // The child must never be left with nothing to touch.
    long long limit = framesFor(kSomethingToDoWithin);
    bool ok = somethingToDo(m_engine);
    for (long long i = 0; !ok && i < limit; ++i) {
        frames(1);
        ok = somethingToDo(m_engine);
    }
    if (ok) {
        pass();
    } else {
        fail(c, "stuck: nothing to do within " + formatNumber(kSomethingToDoWithin) +
                    " s (no enabled button and nothing offered" +
                    (m_engine.hasScene() ? " in " + m_engine.scene().name() : "") + ")");
    }
}

} // namespace pk::harness
