#pragma once
// The rating pop-up the restaurant opens after a meal: five stars to light up,
// a close button and a Rate button. Rate counts as rated at the press (the
// restaurant stops asking) and then opens the store page through the
// grown-ups' gate. The stars are only a picture: the count is neither stored nor sent.

#include "engine/scene/Script.h"

namespace pk {

class RateMenu : public Script {
public:
    SceneObject* menu = nullptr;  ///< the pop-up's root, switched off to close it
    SceneObject* Stars = nullptr; ///< its children are the star buttons, first star first;
                                  ///< each one's first child is the filled-star picture

    /// Lights the first `count` stars and darkens the rest (0 or less: none).
    void SelectStars(int count);
    /// A star button (its object is the argument): lights the stars up to and
    /// including that one. Registered as "SelectStars".
    void SelectStarButton(SceneObject* star);
    void closeRateMenu();
    void Rate();
};

} // namespace pk
