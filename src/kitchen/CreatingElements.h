#pragma once
// The kitchen's script on "CreatingElements": the opening dialogue, the arrival,
// the camera zoom between tasks, the cheer after each task, the steps of the
// dough, the cutting and the sauce (the drag component starts them on a drop,
// the buttons on a press) and the way out to the map. Its stages live in one
// source each; not the drop rules (rules/DropRules) nor the pulse and the drag.

#include "effects/CameraMotion.h"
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
    /// Voice line, "task_s" and the sparkle "task_p", in the middle of the view
    /// (the arrival, which has no one place of its own).
    void onTaskComplete();
    /// Starts the zoom to `zoomVal` (zoom factor) and the camera's move to local
    /// (`xPos`, `yPos`); game time runs at scale 1 until the zoom has arrived.
    void MoveZoomCamera(float zoomVal, float xPos, float yPos);

    // The dough's ingredients: drop steps, each called once for the object offered.
    void Flour();
    void Yeast();
    void Salt();
    /// Into the bowl until the tomato is cut; after that into the sauce's pan.
    void Oil();
    void WaterJug(); ///< as Oil
    /// Covers the bowl at once, then zooms out and lets the dough rest under the clock.
    void TableNapkin();
    /// Uncovers the bowl at once and offers it (no cheer: the bowl still has to move).
    void BowlNapkin();
    void DoughBowl(); ///< the bowl goes to its place under the mixer and wakes the mixer

    // The dough's mixing.
    /// The mixer's button: the press feedback, then the dough turns in the bowl;
    /// once the vegetables are cut it blends the sauce instead.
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

    // The vegetables, cut in the order tomato, onion, capsicum.
    /// A vegetable dropped on the cutting board settles there; the knife is offered.
    void Tomato();
    void Onion();    ///< as Tomato
    void Capsicum(); ///< as Tomato
    /// The knife dropped on the vegetable chops it: five cut stages and six
    /// slices, one a second; then its slices are offered.
    void TomatoCutting();
    void OnionCutting();    ///< as TomatoCutting
    void CapsicumCutting(); ///< as TomatoCutting
    /// The slices dropped on their slots: each lands on its own mark. The
    /// tomato's land twice: beside the board, and after the cutting into the pan.
    void TCP();
    void OCP(); ///< as TCP, once
    void CCP(); ///< as TCP, once; then the cutting ends

    // The sauce.
    /// The stove's button: the flame, then the oil is offered for the pan.
    void TurnOnStove();
    /// A shaker dropped on the pan (`spice` is the shaker) shakes its spice in.
    void Spices(SceneObject* spice);
    /// The lid dropped on the pan cooks the sauce under the clock; dropped on
    /// its place afterwards it comes off and the pan is offered.
    void PanLid();
    void Pan();       ///< the pan dropped on the blender bowl pours the sauce in
    void MixerBowl(); ///< the bowl dropped on the mixer: the mixer's button wakes

    // Leaving.
    /// Clears the kitchen's progress and opens the map 0.5 s later.
    void MapFunction();
    void MapAction(); ///< loads "MapScene"
    /// Clears the same and opens the main menu 0.5 s later (the pause card).
    void HomeFunction();
    void HomeAction(); ///< loads "MainMenu"

private:
    CameraMotion m_camera;
    /// onTaskComplete with its sparkles bursting over `spot`'s pivot, where the
    /// task just happened: the camera may be zoomed anywhere by then.
    void onTaskCompleteAt(std::string_view spot);
    void forgetChain(); ///< what leaving the kitchen clears
    Sequence Main();
    Sequence MoveInObjects();
    Sequence ZoomCamera(float zoomVal, float xPos, float yPos);
    /// The hint `ingredient` + "Ind" dissolves in 20 steps of 0.025 s, to 0.95,
    /// then stops bobbing and is hidden.
    Sequence DissolveHint(std::string ingredient);
    /// Removes the bobbing arrow of `hint` if it has one, and stops its tweens.
    void stopBobbing(std::string_view hint);
    /// One pour of the oil or the water, into the dough bowl or the sauce pan: the
    /// vessel tilts over its place, pours with its sound and particle while the
    /// layer fills, and stops. Bringing it back differs per pour and is the caller's.
    struct PourOver {
        const char* vessel;
        float x, y; ///< where it tilts, world units
        const char* moveEase;
        float tilt;                        ///< degrees about z
        const char* openPicture = nullptr; ///< shown instead of the vessel while pouring
        const char* particle;
        const char* layer; ///< grows from 0 to 1
        float fillTime;    ///< seconds
        const char* fillEase;
        float fillWait; ///< seconds from the start of the fill to the end of the pour
        /// What the vessel shows inside it, sinking while the layer fills to
        /// `contentsLeft` of its height: a jug poured from must look it.
        const char* contents = nullptr;
        float contentsLeft = 0;
    };
    Sequence Pour(PourOver pour);
    /// The clock spins in (`spinIn` degrees), its hands run for five seconds
    /// (`minuteTurn`, `hourTurn` degrees) and it spins away: time passing while
    /// the dough rises or the sauce cooks.
    Sequence ClockPasses(float spinIn, float minuteTurn, float hourTurn);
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

    // The vegetables (VegetableCutting.cpp).
    void bringToBoard(std::string_view vegetable);
    Sequence VegetableAction(std::string vegetable);
    void chop(std::string_view vegetable);
    Sequence CuttingAction(std::string vegetable);
    Sequence KnifemMovement();
    void land(std::string_view group);
    Sequence AfterCutting();

    // The sauce (SauceCooking.cpp).
    Sequence OilInPan();
    Sequence WaterInPan();
    Sequence SpicesAction(std::string spice);
    Sequence PanLidAction();
    Sequence PanLidAfterMath();
    Sequence PanAction();
    Sequence MixerBowlAction();
    Sequence MixTomatoPuree();
};

} // namespace pk
