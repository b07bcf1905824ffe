#pragma once
// The drop rules of both scenes as one table: which dragged object, under which
// game-state condition, reaching which target, starts which step. The table is
// checked in its order on every drag frame, and every rule that holds runs
// (input/Drops applies it). A target is reached when the dragged object's pivot
// lies strictly inside the target's renderer bounds; the finger's own position
// is not tested.
//
// Steps taking an argument ("Spices", "TakeToMouth") receive the dragged object
// itself as the method's SceneObject* argument; its name() is the spice's or the
// pizza's name the step needs.

#include <string>
#include <string_view>
#include <vector>

namespace pk {

class GameManager;

enum class DropAction {
    EndDragThenStep, ///< destroyDrag, stopTween, destroyScaleBtn; then the step
    KetchupRub,      ///< grow the ketchup layer; once it is full: destroyDrag, then the step
    ServePizza,      ///< stopTween, destroyScaleBtn, destroyDrag; then the step with the pizza
};

/// How the target's name is made: the text itself, or the text after the dragged
/// object's name ("TCP" + "Ind"), or after `GameManager::pizzaShape` ("heart" + "Pizza").
enum class TargetOf { Fixed, Dragged, PizzaShape };

struct DropStep {
    std::string_view object; ///< the dragged object's name
    std::string_view method; ///< the step it starts
    bool passObject = false; ///< the step receives the dragged object
};

struct DropRule {
    int number; ///< 1..16, for logs and tests
    std::string_view scene;
    std::string_view stepsOn; ///< name of the object, and type of its script, with the steps
    /// The game-state condition; the dragged name lets one rule gate some of its objects.
    bool (*holds)(std::string_view dragged, const GameManager& game);
    TargetOf targetOf;
    std::string_view target;
    DropAction action;
    std::vector<DropStep> steps;
};

/// The ketchup layer grows by this much in alpha and in x and y scale for every
/// sixtieth of a second the finger pad spends over the pizza (one drag frame at
/// 60 frames a second), until its y scale reaches 1.
inline constexpr float kRubStep = 0.005f;
/// The soft loop heard while the finger spreads the ketchup (a restaurant sound).
inline constexpr std::string_view kKetchupRubSound = "rolling_s";

/// Every rule, in the order they are checked: kitchen 1-14, restaurant 15-16.
const std::vector<DropRule>& dropRules();

/// The target's name for this rule and dragged object.
std::string targetName(const DropRule& rule, std::string_view dragged);

/// The rule is one of `scene`'s, names `dragged` among its objects and its
/// condition holds now: a drop of `dragged` on its target would run it.
bool appliesTo(const DropRule& rule, std::string_view scene, std::string_view dragged,
               const GameManager& game);
/// The first rule in table order that applies to `dragged` now (where the
/// hint shows it the way), or null.
const DropRule* firstRuleFor(std::string_view scene, std::string_view dragged,
                             const GameManager& game);

} // namespace pk
