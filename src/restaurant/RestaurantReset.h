#pragma once
// The restaurant reset between customers: the four pizzas and their layers
// (with their reference twins), the bites, the order bubbles, the station's
// panels and buttons, the reference picture and the patience meter go back to
// what a new order needs. It leaves the GameManager counters, the customers,
// the plate's own transform, the oven, "prepRect" and the coin pile alone.

#include "engine/base/Math.h"
#include "rules/LayerResets.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace pk {

class Scene;
class SceneObject;

/// The whole reset, steps in order. `customers` give the bubbles (name + "Prompt").
void resetRestaurant(Scene& scene, const std::vector<SceneObject*>& customers,
                     SceneObject& timeMeter);

/// One order bubble back to its resting look: scale 2, order 3, hidden, button
/// off, wobbling; every shape group at scale 0; every flavour picture hidden
/// (and put back to order 10 when `flavourOrder` is given).
void clearOrderBubble(const Scene& scene, std::string_view bubble,
                      std::optional<int> flavourOrder = std::nullopt);

/// Applies one row's look to the named object.
void applyLayerReset(const Scene& scene, std::string_view name, const LayerReset& reset);

} // namespace pk
