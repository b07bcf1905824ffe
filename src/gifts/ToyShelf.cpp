/*
 * Draws the shelf from the stored win counts and moves its toys. start() measures the scene's own
 * sizes, then Refresh() sets every toy, outline and badge from the store; ShowWon() and
 * EnableToys() both go through it. PressToy() only sets countdowns, which update() works off frame
 * by frame. The per-toy arrays are indexed by toy number minus 1.
 */
#include "gifts/ToyShelf.h"

#include "core/Utilities.h"
#include "effects/Squish.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"
#include "engine/tween/TweenRunner.h"
#include "gifts/Wiggle.h"

#include <algorithm>
#include <stdexcept>

namespace pk {
namespace {

Utilities& u() {
    return Utilities::Instance();
}

constexpr float kPopFrom = 0.2f;     ///< share of its size a new toy pops up from
constexpr float kPopSeconds = 0.45f; ///< and how long it takes
constexpr float kLongCount = 0.72f;  ///< "99+" written this much smaller, to stay on its badge

} // namespace

std::string ToyShelf::toyName(int toy) {
    return "shelfToy" + std::to_string(toy);
}

std::string ToyShelf::spotName(int toy) {
    return "shelfSpot" + std::to_string(toy);
}

std::string ToyShelf::badgeName(int toy) {
    return "shelfBadge" + std::to_string(toy);
}

std::string ToyShelf::countName(int toy) {
    return "shelfCount" + std::to_string(toy);
}

// Measures before the first Refresh(), which multiplies m_countSize: still at 0, it would give the
// numbers no size. Only the x scale is kept and later used for y too, so a shelf toy is expected
// to be scaled evenly.
void ToyShelf::start() {
    for (int k = 1; k <= toys::kKinds; ++k) {
        m_restScale[k - 1] = u().find(toyName(k)).localScale().x;
        SceneObject& count = u().anyNamed(countName(k));
        m_countSize[k - 1] = count.need(count.textMesh, "textMesh").size;
    }
    Refresh();
}

void ToyShelf::Refresh() {
    for (int k = 1; k <= toys::kKinds; ++k) {
        const int count = toys::won(services().store(), k);
        const bool shown = count > 0;
        const std::string toy = toyName(k);
        u().SpriteEnableDisable(toy, shown);
        u().enableDisableBC2D(toy, shown);
        // Pressable needs both a win and an enabled shelf; while the room shows a gift, won toys
        // stay visible but their buttons are off.
        u().buttonEnableDisable(toy, shown && m_enabled);
        u().SpriteEnableDisable(spotName(k), !shown);
        // Found switched off too: a badge is off until its toy's first win.
        u().anyNamed(badgeName(k)).setActive(shown);
        if (!shown) continue;
        const std::string text = toys::badgeText(count);
        SceneObject& number = u().find(countName(k));
        u().changeText(number, text);
        // Worked out from the measured size, not the current one, so repeated refreshes don't
        // shrink it further. A count of 100 gives "99+", three characters, at 0.72 of the size; 99
        // keeps full size.
        number.textMesh->size = m_countSize[k - 1] * (text.size() > 2 ? kLongCount : 1.0f);
    }
}

void ToyShelf::ShowWon(int toy) {
    Refresh();
    SceneObject& o = u().find(toyName(toy));
    const float rest = m_restScale.at(toy - 1);
    m_squishLeft.at(toy - 1) = 0; // the pop sizes it now
    o.setLocalScale({rest * kPopFrom, rest * kPopFrom, 1});
    // A toy resting at 0.5 starts at 0.1 and grows back in 0.45 s, going slightly past its rest
    // size before settling, as EaseOutBack does.
    TweenRequest grow{.x = rest, .y = rest, .time = kPopSeconds, .ease = Ease::EaseOutBack};
    scene().tweens().request(o, TweenKind::Scale, std::move(grow));
}

void ToyShelf::EnableToys(bool flag) {
    m_enabled = flag;
    Refresh();
}

// Goes by name alone; a result is always 1 to kKinds, so it fits the arrays.
int ToyShelf::toyNumber(const SceneObject& toy) const {
    for (int k = 1; k <= toys::kKinds; ++k)
        if (toy.name() == toyName(k)) return k;
    throw std::runtime_error("ToyShelf.PressToy: '" + toy.name() + "' is no toy of the shelf");
}

void ToyShelf::PressToy(SceneObject* toy) {
    if (!toy) throw std::runtime_error("ToyShelf.PressToy needs the pressed toy");
    const int k = toyNumber(*toy);
    u().playSound(*toy);
    // A new press starts the wiggle and the squish again from their start.
    m_wiggleLeft.at(k - 1) = wiggle::kSeconds;
    m_squishLeft.at(k - 1) = squish::kSeconds;
}

void ToyShelf::update() {
    for (int k = 1; k <= toys::kKinds; ++k) {
        float& left = m_wiggleLeft[k - 1];
        if (left > 0) {
            // Stopping at exactly 0 gives one last pass with swing(0), which sets the toy
            // straight; after that the angle is left alone.
            left = std::max(0.0f, left - deltaTime());
            u().find(toyName(k)).setLocalEuler({0, 0, wiggle::swing(left)});
        }
        float& squishLeft = m_squishLeft[k - 1];
        if (squishLeft > 0) {
            squishLeft = std::max(0.0f, squishLeft - deltaTime());
            const Vec2 f = squish::factors(squishLeft);
            const float rest = m_restScale[k - 1];
            // Scales from the rest size, not the current one, so the factors don't build up over
            // frames.
            u().find(toyName(k)).setLocalScale({rest * f.x, rest * f.y, 1});
        }
    }
}

} // namespace pk
