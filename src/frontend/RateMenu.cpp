/*
 * Runs the rating pop-up's stars, close button and Rate button. A star press is turned into a
 * count by SelectStarButton, and SelectStars redraws the row from it. The count is kept nowhere,
 * so Rate does not depend on it.
 */
#include "frontend/RateMenu.h"

#include "core/Progress.h"
#include "core/Utilities.h"
#include "engine/platform/Settings.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneServices.h"
#include "frontend/ParentGate.h"

#include <algorithm>
#include <stdexcept>

namespace pk {
namespace {

SceneObject& need(SceneObject* field, const char* what) {
    if (!field) throw std::runtime_error(std::string("RateMenu.") + what + " is not set");
    return *field;
}

} // namespace

void RateMenu::SelectStars(int count) {
    SceneObject& stars = need(Stars, "Stars");
    Utilities& u = Utilities::Instance();
    int n = static_cast<int>(stars.childCount());
    // Every star is darkened first so that a lower choice clears a higher one. With five stars and
    // a count of 3, all five go dark, then indexes 0 to 2 light up.
    for (int i = 0; i < n; ++i)
        u.SpriteEnableDisable(u.getGoChildName(stars.child(i).name(), 0), false);
    for (int i = 0; i < std::min(count, n); ++i)
        u.SpriteEnableDisable(u.getGoChildName(stars.child(i).name(), 0), true);
}

void RateMenu::SelectStarButton(SceneObject* star) {
    SceneObject& stars = need(Stars, "Stars");
    // Matched by address, not by name: the third child has index 2 and lights 3 stars. A null star
    // matches none and reaches the throw.
    for (std::size_t i = 0; i < stars.childCount(); ++i)
        if (&stars.child(i) == star) {
            SelectStars(static_cast<int>(i) + 1);
            return;
        }
    throw std::runtime_error("'" + (star ? star->name() : std::string("(none)")) +
                             "' is not one of the stars under '" + stars.name() + "'");
}

void RateMenu::closeRateMenu() {
    need(menu, "menu").setActive(false);
}

void RateMenu::Rate() {
    // Rated at the press, whether or not a grown-up then gets through the gate
    // or the page opens: the pop-up is not offered again either way.
    progress::set(services().store(), progress::IsRated, 1);
    ParentGate::openOutside(scene(), services().settings().string("urls.storePage"));
}

} // namespace pk
