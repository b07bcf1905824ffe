/*
 * Answers a press or a release on a dragged object with changes to its tween, draw order, scale,
 * marker or sound. A static table pairs lists of object names with two plain functions;
 * findFeedback selects the row by scene and name, and the caller runs that row's press or release
 * with a FeedbackContext. The functions keep no state between the two calls: apart from
 * startOrder, a release writes back literal orders and scales. A press and its release must
 * therefore be changed together, or an object stays at its dragged order or scale.
 */
#include "rules/DragFeedback.h"

#include "core/GameManager.h"
#include "core/Utilities.h"
#include "engine/scene/Scene.h"
#include "rules/DropRules.h"

#include <algorithm>
#include <string>

namespace pk {
namespace {

Utilities& u() {
    return Utilities::Instance();
}

// "X+Ind": the object's target marker.
std::string ind(std::string_view name) {
    // The copy into std::string is needed because a string_view cannot be joined to a literal with
    // +. "yeast" gives "yeastInd"; the name is only built here, so a row using it relies on the
    // scene having such an object.
    return std::string(name) + "Ind";
}

// The children of a cut vegetable and of its marker are acted on directly, not
// by name: the pieces of different vegetables may well share names.
template <class F> void eachChildSprite(const FeedbackContext& ctx, std::string_view name, F&& fn) {
    // Only direct children are visited; anything nested deeper keeps its order and colour.
    SceneObject& parent = ctx.object.scene().find(name);
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        SceneObject& c = parent.child(i);
        fn(c.need(c.sprite, "sprite"));
    }
}

// The shared part of most presses. The scale is set to one after the pulse is paused, since the
// tween may have stopped at any size.
void pickUp(const FeedbackContext& c, int order) {
    u().pauseTween(c.name);
    u().changeSpriteOrder(c.name, order);
    u().changeScaleToOne(c.name);
}

// Undoes pickUp. The order comes from the context, so one function serves objects that rest at
// different depths.
void putBack(const FeedbackContext& c) {
    u().resumeTween(c.name);
    u().changeSpriteOrder(c.name, c.startOrder);
    u().changeScaleToOne(c.name);
}

// Picked up to `Order` with its marker shown; put back with the marker hidden.
template <int Order> void pickUpMarked(const FeedbackContext& c) {
    // The order is a template argument rather than a parameter because a table row holds a plain
    // function pointer, which cannot carry a value; pickUpMarked<70> and pickUpMarked<71> are two
    // separate functions.
    pickUp(c, Order);
    u().SpriteEnableDisable(ind(c.name), true);
}

void putBackMarked(const FeedbackContext& c) {
    putBack(c);
    u().SpriteEnableDisable(ind(c.name), false);
}

} // namespace

const std::vector<DragFeedback>& dragFeedback() {
    // Built on the first call and kept for the run, so pointers into it stay valid. The names are
    // views of string literals, and the lambdas must stay captureless to convert to function
    // pointers.
    static const std::vector<DragFeedback> rows = {
        // --- Kitchen -----------------------------------------------------------------
        {"CreatingElements",
         {"yeast", "flour", "salt", "oil", "spice1", "spice2", "spice3"},
         pickUpMarked<70>,
         putBackMarked},
        {"CreatingElements",
         {"waterJug"},
         [](const FeedbackContext& c) {
             pickUpMarked<70>(c);
             // One above the jug's 70, so the water is still drawn over the jug while both are in
             // front.
             u().changeSpriteOrder("water", 71);
         },
         [](const FeedbackContext& c) {
             putBackMarked(c);
             u().changeSpriteOrder("water", 8);
         }},
        {"CreatingElements",
         {"tableNapkin"},
         [](const FeedbackContext& c) {
             pickUp(c, 70);
             // The napkin on the bowl serves as the marker here, shown at half opacity as a
             // preview of where the dragged one will lie.
             u().changeColorSprite("bowlNapkin", 1, 1, 1, 0.5f);
             u().SpriteEnableDisable("bowlNapkin", true);
         },
         [](const FeedbackContext& c) {
             putBack(c);
             u().SpriteEnableDisable("bowlNapkin", false);
         }},
        {"CreatingElements",
         {"bowlNapkin"},
         [](const FeedbackContext& c) {
             pickUp(c, 70);
             // The napkin on the table is the target that drop rule 2 names for this drag, so it
             // appears while the other is held.
             u().SpriteEnableDisable("tableNapkin", true);
         },
         [](const FeedbackContext& c) {
             putBack(c);
             u().SpriteEnableDisable("tableNapkin", false);
         }},
        {"CreatingElements",
         {"rollingPin"},
         [](const FeedbackContext& c) {
             // Written out instead of calling pickUp, which would set the scale to one; the pin is
             // kept at 0.9 both held and put back.
             u().pauseTween(c.name);
             u().changeSpriteOrder(c.name, 70);
             u().SpriteEnableDisable(ind(c.name), true);
             u().changeScaleEven(c.name, 0.9f);
         },
         [](const FeedbackContext& c) {
             u().resumeTween(c.name);
             u().changeSpriteOrder(c.name, c.startOrder);
             u().SpriteEnableDisable(ind(c.name), false);
             u().changeScaleEven(c.name, 0.9f);
         }},
        {"CreatingElements",
         {"doughBowl"},
         [](const FeedbackContext& c) {
             pickUp(c, 70);
             // The layers stack as bowl 70, dough 71, front 72, so the dough stays inside the bowl
             // while it is dragged.
             u().changeSpriteOrder("doughBowlFront", 72);
             // Before mixing the bowl holds doughMixture1 and heads for doughBowlInd (drop rule
             // 4); afterwards it holds doughMixture7 and is poured on the board (rule 3), with
             // doughBowlInd1 as marker.
             if (GameManager::Instance().mixingDone) {
                 u().changeSpriteOrder("doughMixture7", 71);
                 u().changeScaleToOne("doughBowlInd1");
             } else {
                 u().changeSpriteOrder("doughMixture1", 71);
                 u().changeScaleEven("doughBowlInd", 0.9f);
             }
         },
         [](const FeedbackContext& c) {
             putBack(c);
             // The flag is read again, so the right layers are restored only if mixingDone has the
             // value it had at the press. The resting orders differ too: 46 and 42 after mixing, 8
             // and 5 before, with the front above the dough in both cases.
             if (GameManager::Instance().mixingDone) {
                 u().changeSpriteOrder("doughBowlFront", 46);
                 u().changeSpriteOrder("doughMixture7", 42);
                 u().changeScaleToZero("doughBowlInd1");
             } else {
                 u().changeSpriteOrder("doughBowlFront", 8);
                 u().changeSpriteOrder("doughMixture1", 5);
                 u().changeScaleToZero("doughBowlInd");
             }
         }},
        {"CreatingElements",
         {"kittyMould", "heartMould", "starMould", "tomato", "onion", "capsicum", "knife",
          "panLid"},
         pickUpMarked<71>,
         putBackMarked},
        {"CreatingElements",
         {"TCP", "OCP", "CCP"},
         [](const FeedbackContext& c) {
             pickUp(c, 75);
             // This marker is shown by scale, not by enabling its sprite: its visible parts are
             // child sprites, which are faded to half opacity below.
             u().changeScaleToOne(ind(c.name));
             // The pieces go one above their parent's 75, as raising the parent's order does not
             // raise theirs.
             eachChildSprite(c, c.name, [](Sprite& s) { s.order = 76; });
             eachChildSprite(c, ind(c.name), [](Sprite& s) { s.color = {1, 1, 1, 0.5f}; });
         },
         [](const FeedbackContext& c) {
             putBack(c);
             u().changeScaleToZero(ind(c.name));
             // All pieces return to the same order, 36, whatever order the parent started with.
             eachChildSprite(c, c.name, [](Sprite& s) { s.order = 36; });
             eachChildSprite(c, ind(c.name), [](Sprite& s) { s.color = {1, 1, 1, 1}; });
         }},
        {"CreatingElements",
         {"pan"},
         [](const FeedbackContext& c) {
             pickUp(c, 72);
             u().changeScaleEven("panInd", 0.8f);
             // The puree at 73 lies between the pan at 72 and its front at 75, so it looks
             // contained.
             u().changeSpriteOrder("panFront", 75);
             u().changeSpriteOrder("tomatoPuree3", 73);
         },
         [](const FeedbackContext& c) {
             putBack(c);
             u().changeScaleToZero("panInd");
             u().changeSpriteOrder("panFront", 8);
             u().changeSpriteOrder("tomatoPuree3", 7);
         }},
        {"CreatingElements",
         {"mixerBowl"},
         [](const FeedbackContext& c) {
             pickUp(c, 72);
             u().changeScaleToOne("mixerBowlInd");
             // Same layering as the pan: bowl 72, puree 73, front layer 74. At rest the layer is
             // still above the puree, 49 over 45.
             u().changeSpriteOrder("mixerBowlLayer", 74);
             u().changeSpriteOrder("tomatoPuree4", 73);
         },
         [](const FeedbackContext& c) {
             putBack(c);
             u().changeScaleToZero("mixerBowlInd");
             u().changeSpriteOrder("mixerBowlLayer", 49);
             u().changeSpriteOrder("tomatoPuree4", 45);
         }},
        // --- Restaurant --------------------------------------------------------------
        {"ServingScene",
         {"circlePizza", "kittyPizza", "starPizza", "heartPizza"},
         [](const FeedbackContext& c) {
             // All four shapes share the one marker, eatingInd, and the draw order is left alone,
             // so pickUp and putBack do not fit here.
             u().pauseTween(c.name);
             u().SpriteEnableDisable("eatingInd", true);
             u().changeScaleToOne(c.name);
         },
         [](const FeedbackContext& c) {
             u().resumeTween(c.name);
             u().SpriteEnableDisable("eatingInd", false);
             u().changeScaleToOne(c.name);
         }},
        // The invisible finger pad for spreading ketchup: nothing to see, a soft
        // rub heard while the finger is down.
        {"ServingScene",
         {"prepRect"},
         [](const FeedbackContext&) { u().playSound(kKetchupRubSound); },
         [](const FeedbackContext&) { u().stopSound(kKetchupRubSound); }},
    };
    return rows;
}

const DragFeedback* findFeedback(std::string_view scene, std::string_view object) {
    // Scene and name must both match, and the first such row wins: "yeast" in "ServingScene" finds
    // nothing. The loop variable has to be a reference, since its address is returned.
    for (const DragFeedback& row : dragFeedback())
        if (row.scene == scene && std::ranges::find(row.objects, object) != row.objects.end())
            return &row;
    // An ordinary result for objects without feedback, so callers must test for null before using
    // press or release.
    return nullptr;
}

} // namespace pk
