/*
 * Brings the pizzeria's scene objects back to a known state between orders. resetRestaurant drives
 * the work: it handles the pizza bases first, then the layers row by row from a table, then bites,
 * bubbles, panels, reference picture and buttons, and finally switches the time meter off. The
 * smaller functions each treat one kind of object and keep no state of their own. Objects are
 * reached by name or as children of a named parent, so the names in the scene and the strings
 * built here have to agree.
 */
#include "restaurant/RestaurantReset.h"

#include "core/GameManager.h"
#include "core/Utilities.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Script.h"
#include "restaurant/ServingScript.h"

#include <algorithm>
#include <string>

namespace pk {
namespace {

bool isFlavourTag(std::string_view tag) {
    return std::find(kFlavourTags.begin(), kFlavourTags.end(), tag) != kFlavourTags.end();
}

// The pieces are copies of one template each and share its name, so they
// are taken off as objects, not looked up by name.
void removePieces(const Scene& scene, std::string_view layer) {
    // The container itself stays in the scene for the next order; its direct children are what
    // gets destroyed.
    SceneObject& container = scene.find(layer);
    for (std::size_t i = 0; i < container.childCount(); ++i)
        container.child(i).destroy();
}

// A pizza base (and its twin in the reference picture) waits at scale 0 until
// the next order bubble brings the ordered one back.
void resetPizzaBase(SceneObject& base) {
    Utilities& u = Utilities::Instance();
    // Drag parts are removed only from a base that carries them. The tween is stopped before the
    // base is parked below, since a running one could overwrite the new position or scale.
    if (base.getByType("mopcDrag")) {
        u.destroyGOdrag(base);
        u.destroyBC2D(base);
        u.stopTween(base);
        u.destroyGOscaleBtnEffect(base);
    }
    // The sprite stays enabled at scale 0, so ShowPopUp can bring the ordered base back by
    // changing its scale alone.
    auto park = [&](SceneObject& o, int order) {
        u.changeScaleToZero(o);
        u.changePosition(o, 0, 0);
        u.changeRotation(o, 0, 0, 0);
        u.SpriteEnableDisable(o, true);
        u.changeSpriteOrder(o, order);
    };
    park(base, kPizzaBaseOrder);
    park(u.find(base.name() + "Ref"), kPizzaBaseRefOrder);
    // The script is mandatory on a plate child: without it the exception ends the whole reset,
    // with this base already parked.
    Script* dispenser = base.getByType("ElementPrefab");
    if (!dispenser) throw MissingPartError(base.name(), "ElementPrefab");
    dispenser->enabled = false;
    u.enableDisablePC(base, false);
}

void resetBites(const Scene& scene) {
    Utilities& u = Utilities::Instance();
    u.ResetTransform("depthMask");
    SceneObject& masks = scene.find("depthMask");
    for (std::size_t i = 0; i < masks.childCount(); ++i) {
        SceneObject& mask = masks.child(i);
        u.SpriteEnableDisable(mask, false);
        mask.setLocalScale({0.5f, 0.5f, 1}); // the facade's scale calls flatten z
    }
}

// Both panels share this code and differ in x alone. Icons get order 61, one above the panel's 60,
// and stay unpressable and still until something enables them.
void resetPanel(const Scene& scene, std::string_view panel, float x) {
    Utilities& u = Utilities::Instance();
    u.changePosition(panel, x, 0);
    u.changeSpriteOrder(panel, 60);
    u.SpriteEnableDisable(panel, true);
    SceneObject& p = scene.find(panel);
    for (std::size_t i = 0; i < p.childCount(); ++i) {
        SceneObject& icon = p.child(i);
        u.changeRotation(icon, 0, 0, 0);
        u.changeScaleEven(icon, 0.9f);
        u.SpriteEnableDisable(icon, true);
        u.changeSpriteOrder(icon, 61);
        u.buttonEnableDisable(icon, false);
        u.jellyEnableDisable(icon, false);
    }
}

} // namespace

// The parts of a row are independent: a Keep or an absent value leaves that property as it is.
// Place::Empty with Look::Shown, for example, gives an enabled sprite at scale 0.
void applyLayerReset(const Scene& scene, std::string_view name, const LayerReset& reset) {
    Utilities& u = Utilities::Instance();
    switch (reset.place) {
    case Place::Keep:
        break;
    case Place::Reset:
        u.ResetTransform(name);
        break;
    case Place::Flat:
        u.changePosition(name, 0, 0);
        u.changeRotation(name, 0, 0, 0);
        u.changeScaleToOne(name);
        break;
    case Place::Empty:
        u.changeScaleToZero(name);
        u.changePosition(name, 0, 0);
        u.changeRotation(name, 0, 0, 0);
        break;
    }
    if (reset.look != Look::Keep) u.SpriteEnableDisable(name, reset.look == Look::Shown);
    // The test is for presence, not for zero, so an alpha of 0 is applied as well. The colour is
    // set to white along with it.
    if (reset.alpha) u.changeColorSprite(name, 1, 1, 1, *reset.alpha);
    if (reset.order) u.changeSpriteOrder(name, *reset.order);
    if (reset.removePieces) removePieces(scene, name);
}

void clearOrderBubble(const Scene& scene, std::string_view bubble,
                      std::optional<int> flavourOrder) {
    Utilities& u = Utilities::Instance();
    u.changeScaleEven(bubble, 2);
    u.changeSpriteOrder(bubble, 3);
    u.SpriteEnableDisable(bubble, false);
    u.buttonEnableDisable(bubble, false);
    u.jellyEnableDisable(bubble, true);
    SceneObject& b = scene.find(bubble);
    for (std::size_t g = 0; g < b.childCount(); ++g) {
        SceneObject& group = b.child(g);
        u.changeScaleToZero(group);
        for (std::size_t p = 0; p < group.childCount(); ++p) {
            SceneObject& picture = group.child(p);
            // Children without a flavour tag keep their sprite state; the group's scale of 0 hides
            // them along with the rest.
            if (!isFlavourTag(picture.tag())) continue;
            u.SpriteEnableDisable(picture, false);
            if (flavourOrder) u.changeSpriteOrder(picture, *flavourOrder);
        }
    }
}

void resetRestaurant(Scene& scene, const std::vector<SceneObject*>& customers,
                     SceneObject& timeMeter) {
    Utilities& u = Utilities::Instance();

    GameManager::Instance().elementSelected = "";
    u.SpriteEnableDisable("eatingInd", false);

    SceneObject& plate = scene.find("woodenPlate");
    for (std::size_t i = 0; i < plate.childCount(); ++i)
        resetPizzaBase(plate.child(i));

    for (std::string_view shape : kResetShapes)
        for (const LayerRow& row : kLayerResets) {
            // The layer name is the shape followed by the row's suffix, and the twin adds "Ref" to
            // that.
            const std::string layer = std::string(shape) + std::string(row.suffix);
            applyLayerReset(scene, layer, row.layer);
            if (row.twin) applyLayerReset(scene, layer + "Ref", *row.twin);
        }

    resetBites(scene);

    // A customer named "cat" leads to "catPrompt". An empty entry in the list makes need() throw.
    for (SceneObject* c : customers)
        clearOrderBubble(scene, need(c, "customers").name() + "Prompt", 10);

    resetPanel(scene, "leftPanel", -3.75f);
    resetPanel(scene, "rightPanel", 3.75f);

    // The transform is reset first because it would otherwise undo the position set next. At y 6
    // the picture waits until LoadPrepSceneEffect moves it to y 0.
    u.ResetTransform("referencePopUp");
    u.changePosition("referencePopUp", 0, 6);
    u.changeSpriteOrder("referencePopUp", 80);
    u.SpriteEnableDisable("referencePopUp", true);

    // The station's per-frame check turns the done and reset buttons off again
    // in the next frame while the pizza is empty.
    for (const char* button : {"hintBtn", "donePreparingBtn", "resetPreparationBtn"}) {
        u.SpriteEnableDisable(button, true);
        u.buttonEnableDisable(button, true);
        u.changeSpriteOrder(button, 50);
        u.jellyEnableDisable(button, true);
    }

    timeMeter.setActive(false);
}

} // namespace pk
