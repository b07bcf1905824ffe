#pragma once
// The kitchen's script on "CreatingElements": the opening dialogue, the arrival,
// the camera zoom between tasks, the cheer after each task, the dough's steps
// (the drag component starts them on a drop) and the way out to the map.
// Not the drop rules (rules/DropRules) nor the pulse and the drag themselves.

#include "engine/scene/Script.h"

#include <string>
#include <string_view>

namespace pk {

class CreatingElements : public Script {
public:
    /// Time scale 2, then the dialogue slides in and wakes its two buttons.
    void start() override;

    // The opening dialogue.
    /// Sends the dialogue away and brings the kitchen's objects in.
    void PlayDialogueYesFunction();
    void PlayDialogueNoFunction(); ///< straight to the map

    // The arrival.
    /// Completion of the last arrival tween: the cheer, and 1 s later ObjectsArrived.
    void SoundsOnObjectArrived();
    /// Zooms onto the dough table and offers the first task.
    void ObjectsArrived();

    // Shared by every task.
    /// Voice line, "task_s" and the sparkle "task_p".
    void onTaskComplete();
    /// Starts the zoom to `zoomVal` (zoom factor) and the camera's move to local
    /// (`xPos`, `yPos`); game time runs at scale 1 until the zoom has arrived.
    void MoveZoomCamera(float zoomVal, float xPos, float yPos);

    // The dough's ingredients: drop steps, each called once for the object offered.
    void Flour();
    void Yeast();
    void Salt();
    /// Into the bowl; once the vegetables are cut it belongs to the sauce's pan,
    /// which is not built: then it throws std::logic_error and pours nothing.
    void Oil();
    void WaterJug(); ///< as Oil
    /// Covers the bowl at once, then zooms out and lets the dough rest under the clock.
    void TableNapkin();
    /// Uncovers the bowl at once and offers it (no cheer: the bowl still has to move).
    void BowlNapkin();
    void DoughBowl(); ///< the bowl goes to its place under the mixer and wakes the mixer

    // The dough's mixing.
    /// The mixer's button: the press feedback, then the dough turns in the bowl.
    /// Once the vegetables are cut the button blends the sauce, which is not
    /// built: then it throws std::logic_error after the feedback and mixes nothing.
    void MixerOn();
    /// The mixed dough's bowl dropped on the board: it pours a piece of dough
    /// there, less for each of the four passes (`doughType`).
    void PouringDough();
    /// The rolling pin dropped on the board: it rolls the poured dough flat; the
    /// first flat dough becomes the circular base, the others wait for a mould.
    void FlattenDough();
    /// A mould dropped on the flat dough: it cuts its shape, which slides away;
    /// after the kitty and the heart the bowl is offered again, after the star
    /// the dough is finished and the camera turns to the cutting board.
    void KittyMould();
    void HeartMould(); ///< as KittyMould
    void StarMould();  ///< as KittyMould

    // Leaving.
    /// Clears the kitchen's progress and opens the map 0.5 s later.
    void MapFunction();
    void MapAction(); ///< loads "MapScene"

private:
    Sequence Main();
    Sequence MoveInObjects();
    Sequence ZoomCamera(float zoomVal, float xPos, float yPos);
    /// The hint `ingredient` + "Ind" dissolves in 20 steps of 0.025 s, to 0.95.
    Sequence DissolveHint(std::string ingredient);
    Sequence FlourAction();
    Sequence YeastAction();
    Sequence SaltAction();
    Sequence OilAction();
    Sequence WaterJugAction();
    Sequence TimePassing();
    Sequence DoughBowlAction(std::string d);
    Sequence MixerOnAction();
    Sequence PouringDoughAction();
    Sequence FlattenDoughAction();
    void stopRolling();
    void cutWith(std::string_view mould);
    Sequence MouldAction(std::string mould);
    /// Raises the alpha of `name` by `step` every 0.01 s until it reaches 1.
    Sequence FadeIn(std::string name, float step);
    /// Lowers the alpha of `name` by `step` every 0.01 s until it reaches 0.
    Sequence FadeOut(std::string name, float step);
    /// The bowl's contents that turn with the mixer (its front rim stays still).
    template <class F> void forEachBowlContent(F&& f);
    /// The pulse, then the drag: the one object the child may move next.
    void offer(std::string_view name);
    /// Where the chain built so far ends: the child moves on to the map.
    void showNextButton();
};

} // namespace pk
