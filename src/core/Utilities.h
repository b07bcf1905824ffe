#pragma once
// The one door through which scene scripts act on scene objects: by name, found
// afresh on every call among the active objects of the scene in play, or on an
// object a script already holds. Shows, hides, colours, sounds, sparkles, moves,
// scales, rotates, shakes, drags, and starts other scripts' steps.
// Not a cache and not a place for game rules: it holds no state but the engine
// it was handed at start-up.
//
// Every call that names an object throws LookupError when no active object has
// that name, and MissingPartError when the object lacks the part the call needs;
// the engine's guard ends the calling handler and logs it. Removing a part the
// object does not have does nothing (resets remove what may already be gone).

#include <optional>
#include <string>
#include <string_view>

namespace pk {

class Engine;
class SceneObject;
class Scene;
class Script;

class Utilities {
public:
    /// The facade, made on first use; acts on the attached engine's scene.
    static Utilities& Instance();

    /// Hands the facade an engine for as long as this lives (the app's start-up,
    /// the harness and test fixtures keep one beside their engine); the engine
    /// attached before comes back when it goes. Unattached calls throw logic_error.
    class Attachment {
    public:
        explicit Attachment(Engine& engine);
        ~Attachment();
        Attachment(const Attachment&) = delete;
        Attachment& operator=(const Attachment&) = delete;

    private:
        Engine* m_previous;
    };

    /// The scene in play: the attached engine's current one.
    Scene& scene() const;
    /// The active object named exactly `name` in it, or LookupError.
    SceneObject& find(std::string_view name) const;
    /// The object named `name`, active or not (a card's button, a switched-off
    /// bar); runtime_error when there is none.
    SceneObject& anyNamed(std::string_view name) const;

    // --- Visibility, buttons and hit areas -------------------------------------
    /// Shows or hides the sprite only; hit areas and children keep working.
    void SpriteEnableDisable(std::string_view name, bool flag);
    void SpriteEnableDisable(SceneObject& o, bool flag);
    bool isSpriteEnabled(std::string_view name);
    bool isSpriteEnabled(SceneObject& o);
    /// Shows or hides the text mesh (the object's mesh renderer).
    void meshEnableDisable(std::string_view name, bool flag);
    /// A disabled toolkit button ignores presses.
    void buttonEnableDisable(std::string_view name, bool flag);
    void buttonEnableDisable(SceneObject& o, bool flag);
    void enableDisableBC(std::string_view name, bool flag);   ///< box hit area (3D)
    void enableDisableBC2D(std::string_view name, bool flag); ///< 2D box hit area
    void enableDisableCC(std::string_view name, bool flag);   ///< capsule hit area (3D)
    void enableDisablePC(std::string_view name, bool flag);   ///< 2D polygon hit area
    void enableDisablePC(SceneObject& o, bool flag);

    // --- Sprite look and text ---------------------------------------------------
    void changeSpriteOrder(std::string_view name, int order); ///< higher draws in front
    void changeSpriteOrder(SceneObject& o, int order);
    int spriteOrder(std::string_view name);
    int spriteOrder(SceneObject& o);
    /// Sorting order of whatever renderer the object has (sprite, text mesh, particles).
    void changeSortingOrder(std::string_view name, int order);
    /// Sprite colour, each channel 0..1.
    void changeColorSprite(std::string_view name, float r, float g, float b, float a);
    float getAlphaSprite(std::string_view name);
    /// Toolkit sprite colour, each channel 0..1.
    void changeColor(std::string_view name, float r, float g, float b, float a);
    float getAlpha(std::string_view name); ///< toolkit sprite alpha
    /// `targetSprite` shows the picture `spriteName`'s sprite shows now (both names).
    void changeSprite(std::string_view targetSprite, std::string_view spriteName);
    void changeText(std::string_view name, std::string_view text); ///< text mesh string
    void changeText(SceneObject& o, std::string_view text);

    // --- Sounds (the object's sound source) ---------------------------------------
    /// From the start; a sound already playing restarts.
    void playSound(std::string_view name);
    void playSound(SceneObject& o);
    void stopSound(std::string_view name);
    void pauseSound(std::string_view name);
    bool soundPlaying(std::string_view name);
    void changeSoundVolume(std::string_view name, float volume); ///< 0..1
    /// Plays from `fromSeconds` and stops after (to - from) seconds of audio time.
    void PlaySoundInterval(std::string_view name, float fromSeconds, float toSeconds);

    // --- Particles (play, stop and pause also drive the children's emitters) -----
    void playParticle(std::string_view name);
    /// Stops emitting; particles already alive finish their life.
    void stopParticle(std::string_view name);
    /// Freezes the emitters and their particles.
    void pauseParticle(std::string_view name);
    bool particlePlaying(std::string_view name); ///< the object's own emitter only
    /// Start colour of particles emitted from now on.
    void changeParticleColor(std::string_view name, float r, float g, float b, float a);

    // --- Reading the transform and the bounds --------------------------------------
    float getXPos(std::string_view name); ///< local position
    float getYPos(std::string_view name);
    float getXScale(std::string_view name); ///< local scale
    float getYScale(std::string_view name);
    float getRotX(std::string_view name); ///< local rotation quaternion component, not an angle
    float getRotY(std::string_view name);
    float getRotZ(std::string_view name);
    /// Edges of the world-space box around the object's renderer, world units.
    float minX(std::string_view name);
    float minY(std::string_view name);
    float maxX(std::string_view name);
    float maxY(std::string_view name);

    // --- Hierarchy and objects ------------------------------------------------------
    /// Name of child number `index` (0 is the first); MissingPartError past the end.
    std::string getGoChildName(std::string_view name, int index);
    /// Both names; the child keeps its place on screen.
    void changeParent(std::string_view child, std::string_view parent);
    void changeParentToNull(std::string_view name); ///< to the top level, keeping its place
    void destroyObject(std::string_view name);      ///< with its children, at frame end

    // --- Adding and removing parts (added: work from the next frame; removed: at
    //     the end of this frame) ---------------------------------------------------
    /// Makes the object draggable (`mopcDrag`); gives it a 2D box hit area sized to
    /// its sprite when it has none. An object already draggable keeps its one drag.
    void addDrag(std::string_view name);
    void destroyDrag(std::string_view name);
    void destroyGOdrag(SceneObject& other);
    /// The pulse that invites a press (`ScalingEffect`); one per object.
    void addScaleBtn(std::string_view name);
    /// A slow, smooth pulse of `grow` more scale, `seconds` each way (the same
    /// `ScalingEffect`, so one pulse per object still): "here", not "now".
    void addGentlePulse(std::string_view name, float grow, float seconds);
    void destroyScaleBtn(std::string_view name);
    void destroyGOscaleBtnEffect(SceneObject& other);
    void addDownArrow(std::string_view name); ///< bobbing hint (`DownIndEffect`)
    void addBC2D(std::string_view name);      ///< 2D box hit area sized to the sprite
    void addRB2D(std::string_view name);      ///< 2D rigid body with the defaults
    void destroyBC(std::string_view name);
    void destroyBC2D(std::string_view name); ///< the object can't be pressed from the next frame
    void destroyBC2D(SceneObject& o);
    void destroyBtn(std::string_view Oname);
    void destroyButton(std::string_view name); ///< same as destroyBtn

    // --- Instant changes (a running tween of the object overwrites them next frame) -
    void changePosition(std::string_view name, float xPos, float yPos); ///< local; z becomes 0
    void changePosition(SceneObject& o, float xPos, float yPos);
    void changePosition3d(std::string_view name, float xPos, float yPos, float zPos);
    void changePosition3d(SceneObject& o, float xPos, float yPos, float zPos);
    void changeScale(std::string_view name, float xVal, float yVal); ///< local; scale z becomes 0
    void changeScaleEven(std::string_view name, float scaleVal);     ///< (v, v, 0)
    void changeScaleEven(SceneObject& o, float scaleVal);
    void changeScaleToOne(std::string_view name); ///< (1, 1, 0)
    void changeScaleToOne(SceneObject& o);
    void changeScaleToZero(std::string_view name); ///< (0, 0, 0); stays in the scene
    void changeScaleToZero(SceneObject& o);
    void changeScaleOfObject(SceneObject& other, float xVal, float yVal);
    /// Local rotation from Euler angles, degrees.
    void changeRotation(std::string_view name, float xRot, float yRot, float zRot);
    void changeRotation(SceneObject& o, float xRot, float yRot, float zRot);
    /// Turns by these Euler angles (degrees) about the object's own axes.
    void addRotation(std::string_view name, float xRot, float yRot, float zRot);
    /// Local scale (1, 1, 1), position (0, 0, 0), no rotation.
    void ResetTransform(std::string_view name);

    // --- Tweens: each issues one request and returns; times in seconds of game time,
    //     speeds in units (or degrees) per second; easing and loop by name -------------
    void moveWithTime(std::string_view name, float xPos, float yPos, bool local, float t,
                      std::string_view easetype, std::string_view looptype);
    void moveWithSpeed(std::string_view name, float xPos, float yPos, bool local, float v,
                       std::string_view easetype, std::string_view looptype);
    /// `dt` is not passed on: this behaves exactly as moveWithTime.
    void moveWithDelayedTime(std::string_view name, float xPos, float yPos, bool local, float t,
                             float dt, std::string_view easetype, std::string_view looptype);
    /// `dt` is not passed on: this behaves exactly as moveWithSpeed.
    void moveWithDelayedSpeed(std::string_view name, float xPos, float yPos, bool local, float v,
                              float dt, std::string_view easetype, std::string_view looptype);
    /// Scale is always local; `local` is passed on but changes nothing.
    void scaleWithTime(std::string_view name, float xVal, float yVal, bool local, float t,
                       std::string_view easetype, std::string_view looptype);
    /// Degrees; each target is brought within 180 of the start (720 from 0 is one turn).
    void rotateWithTime(std::string_view name, float xRot, float yRot, float zRot, bool local,
                        float t, std::string_view easetype, std::string_view looptype);
    void rotateWithSpeed(std::string_view name, float xRot, float yRot, float zRot, bool local,
                         float v, std::string_view easetype, std::string_view looptype);
    /// Amplitudes per axis; decays back to the start.
    void shakePositionWithTime(std::string_view name, float xVal, float yVal, bool islocal,
                               float time, std::string_view easetype, std::string_view looptype);
    /// Shakes ignore speed: this lasts 1 s whatever `speed` is.
    void shakePositionWithSpeed(std::string_view name, float xVal, float yVal, bool islocal,
                                float speed, std::string_view easetype, std::string_view looptype);
    void shakeScaleWithTime(std::string_view name, float xVal, float yVal, float time,
                            std::string_view easetype, std::string_view looptype);
    /// Shakes ignore speed: this lasts 1 s whatever `speed` is.
    void shakeScaleWithSpeed(std::string_view name, float xVal, float yVal, float speed,
                             std::string_view easetype, std::string_view looptype);
    /// Along the scene's named path; a path of fewer than two points makes no motion.
    void moveOnPathTime(std::string_view name, std::string_view pathName, float t,
                        std::string_view easetype, std::string_view looptype);
    void moveOnPathSpeed(std::string_view name, std::string_view pathName, float v,
                         std::string_view easetype, std::string_view looptype);

    // --- Other scripts and parts the sections above do not cover -------------------
    /// The sprite's own jelly wobble (the icon to press next wobbles).
    void jellyEnableDisable(std::string_view name, bool flag);
    void jellyEnableDisable(SceneObject& o, bool flag);
    /// The object's script of this registered type, or null when it has none.
    Script* componentOf(std::string_view name, std::string_view type);
    /// Enables or disables the object's script; MissingPartError when it has none.
    void componentEnableDisable(std::string_view name, std::string_view type, bool flag);
    /// Children of the object that are not being destroyed at the end of this frame.
    int liveChildCount(std::string_view name);
    /// Calls the registered method `method` of the `type` script on the active
    /// object `name`, passing `argument` (may be null), in its own error guard
    /// (logged as "<type>.<method>"): a scene's steps are its own code. LookupError
    /// when no such object is active, MissingPartError when it lacks either.
    void callScript(std::string_view name, std::string_view type, std::string_view method,
                    SceneObject* argument = nullptr);
    /// A boolean parameter of the object's animator.
    void setAnimatorBool(std::string_view name, std::string_view parameter, bool value);
    void setAnimatorBool(SceneObject& o, std::string_view parameter, bool value);
    /// Fill amount 0..1 of the object's fill image.
    void setFill(SceneObject& o, float amount);
    /// The text of a text mesh or of an interface text, whichever the object has.
    void setAnyText(std::string_view name, std::string_view text);

    // --- Tween control (the object's own tweens, not its children's) ---------------
    void pauseTween(std::string_view name);
    void resumeTween(std::string_view name);
    /// Ends every tween where it is, without completion calls; no tween: nothing.
    void stopTween(std::string_view name);
    void stopTween(SceneObject& o);

private:
    Utilities() = default;
    /// The named object's part; MissingPartError calls it `what` when it has none.
    template <class P>
    P& part(std::string_view name, std::optional<P> SceneObject::*member, const char* what) const;

    Engine* m_engine = nullptr;
};

} // namespace pk
