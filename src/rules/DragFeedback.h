#pragma once
// What happens around a dragged object when the child picks it up (the pulse
// pauses, the object comes to the front, its target marker shows) and when the
// child lets go without a drop (all of it undone). One table for both scenes,
// keyed by scene name and object name; objects without a row get no feedback.

#include <string_view>
#include <vector>

namespace pk {

class SceneObject;

struct FeedbackContext {
    SceneObject& object;   ///< the dragged object
    std::string_view name; ///< its name
    int startOrder;        ///< its sprite order when its drag component started
};

struct DragFeedback {
    std::string_view scene;
    std::vector<std::string_view> objects;
    void (*press)(const FeedbackContext&);
    void (*release)(const FeedbackContext&);
};

/// The finger pad for spreading ketchup is rubbed over the pizza for a long time:
/// its press and release make no sound.
inline constexpr std::string_view kSilentDrag = "prepRect";

/// Every row, kitchen first, then restaurant.
const std::vector<DragFeedback>& dragFeedback();
/// The row for this scene and object, or null when there is none.
const DragFeedback* findFeedback(std::string_view scene, std::string_view object);

} // namespace pk
