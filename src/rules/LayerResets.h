#pragma once
// What the restaurant reset between customers does to each pizza layer and its
// reference twin (place, look, order, alpha, pieces), in the order of the shapes,
// and the orders the bare bases go back to. A table only; resetRestaurant plays it.

#include <array>
#include <optional>
#include <string_view>

namespace pk {

enum class Place {
    Keep,
    Reset, ///< scale (1, 1, 1), position (0, 0, 0), no rotation
    Flat,  ///< position (0, 0), no rotation, scale 1
    Empty, ///< scale 0, position (0, 0), no rotation: not there until the order
};
enum class Look { Keep, Shown, Hidden };

/// What the reset does to one pizza layer (or to its reference twin).
struct LayerReset {
    Place place = Place::Keep;
    Look look = Look::Keep;
    std::optional<int> order;
    std::optional<float> alpha;
    bool removePieces = false; ///< every child of the layer leaves the scene
};

struct LayerRow {
    std::string_view suffix; ///< the layer is shape + suffix, its twin that + "Ref"
    LayerReset layer;
    std::optional<LayerReset> twin;
};

/// The shapes in the order the reset visits them.
inline constexpr std::array<std::string_view, 4> kResetShapes{"circle", "kitty", "heart", "star"};

/// A row entry: place, look, order and (when given) alpha.
constexpr LayerReset look(Place place, Look shown, int order,
                          std::optional<float> alpha = std::nullopt) {
    LayerReset r;
    r.place = place;
    r.look = shown;
    r.order = order;
    r.alpha = alpha;
    return r;
}
/// A topping container: back in place and emptied; its look stays.
constexpr LayerReset piecesOff() {
    LayerReset r;
    r.place = Place::Reset;
    r.removePieces = true;
    return r;
}

// The flavour twins stay hidden until the next order bubble shows the one
// tagged with the ordered flavour; the raw cheese gets its alpha back after
// the bake's fade.
inline constexpr std::array<LayerRow, 10> kLayerResets{{
    // clang-format off
    // layer            the layer itself                        its reference twin
    {"SideLayer",       look(Place::Flat,  Look::Shown,  15),         look(Place::Reset, Look::Shown,  90)},
    {"KetchupLayer",    look(Place::Empty, Look::Shown,  4, 0.5f),    look(Place::Reset, Look::Shown,  83)},
    {"CheeseLayer",     look(Place::Flat,  Look::Hidden, 5, 1.0f),    std::nullopt},
    {"MeltCheeseLayer", look(Place::Flat,  Look::Hidden, 5),          look(Place::Reset, Look::Shown,  84)},
    {"PepperoniLayer",  piecesOff(),                                  look(Place::Reset, Look::Shown,  85)},
    {"TomatoLayer",     piecesOff(),                                  look(Place::Keep,  Look::Hidden, 87)},
    {"OnionLayer",      piecesOff(),                                  look(Place::Keep,  Look::Shown,  86)},
    {"MushroomLayer",   piecesOff(),                                  look(Place::Keep,  Look::Hidden, 87)},
    {"OliveLayer",      piecesOff(),                                  look(Place::Reset, Look::Shown,  88)},
    {"CapsicumLayer",   piecesOff(),                                  look(Place::Keep,  Look::Hidden, 87)},
    // clang-format on
}};

inline constexpr int kPizzaBaseOrder = 3;
inline constexpr int kPizzaBaseRefOrder = 82;
inline constexpr std::array<std::string_view, 3> kFlavourTags{"tomato", "mushroom", "capsicum"};

} // namespace pk
