// Sections: Parts added and removed; Tweens; Visibility, buttons and hit areas; Sprite look and
// text; Sounds; Particles; Reading the transform and the bounds; Hierarchy and objects; Adding and
// removing parts; Instant changes; Tweens; Tween control; Other scripts and parts

#include "core/Utilities.h"

#include "engine/Engine.h"
#include "engine/anim/Animators.h"
#include "engine/audio/Audio.h"
#include "engine/base/Guard.h"
#include "engine/particles/Particles.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScriptRegistry.h"
#include "engine/tween/TweenByName.h"
#include "engine/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pk {
namespace {

// Sounds and particles are driven through the engine's controls, which keep
// the mixer and the particle runner in step with the parts.

Audio& audio(const SceneObject& o) {
    // Taken from the object's own scene, so the helper works without asking the facade for its
    // engine.
    return o.scene().services().audio();
}

// The named object must have an emitter of its own; the call then drives it and
// the emitters of its switched-on descendants (an effect made of several).
template <class F> void driveEmitters(SceneObject& o, F&& tree) {
    // Checked before the tree is touched: an emitter on a child alone is not enough.
    o.need(o.particles, "particle emitter");
    tree(o);
}

// --- Parts added and removed ----------------------------------------------------

Box2DHit boxSizedToSprite(const SceneObject& o) {
    // Without a sprite the box keeps its default size and offset.
    Box2DHit box;
    if (o.sprite) {
        // The pivot is a share of the size. A 2 by 4 picture with its pivot at (0.5, 0) gets the
        // offset (0, 2), which puts the box over the picture and not half below it.
        box.size = o.sprite->size;
        // The pivot sits on the object; the picture's centre is off it by this much.
        box.offset = {(0.5f - o.sprite->pivot.x) * o.sprite->size.x,
                      (0.5f - o.sprite->pivot.y) * o.sprite->size.y};
    }
    return box;
}

// Gives the object a 2D box when it has none. A removal asked for earlier in this
// frame has not happened yet, so the check is made again once it has: otherwise
// "remove the box, offer the object again" in one step would leave it unpressable.
void ensureBox2D(SceneObject& o) {
    // An existing box is left as it is, size and enabled flag included.
    if (!o.box2dHit) o.box2dHit = boxSizedToSprite(o);
    // The callback keeps the id and not the reference, because the object may be gone by the end
    // of the frame; byId then gives null and nothing is done.
    std::uint64_t id = o.id();
    Scene* s = &o.scene();
    s->atEndOfFrame([s, id] {
        if (SceneObject* again = s->byId(id); again && !again->box2dHit)
            again->box2dHit = boxSizedToSprite(*again);
    });
}

// Parts are removed at the end of the frame, so everything else this frame still
// sees them (and an object destroyed meanwhile is simply gone).
template <class P> void removeAtEndOfFrame(SceneObject& o, std::optional<P> SceneObject::*part) {
    // One helper serves every optional part: the member pointer says which one to empty. The
    // object is looked up again by id when the callback runs, so it may be destroyed in between.
    std::uint64_t id = o.id();
    Scene* s = &o.scene();
    s->atEndOfFrame([s, id, part] {
        if (SceneObject* again = s->byId(id)) (again->*part).reset();
    });
}

// One component of a registered game type per object: a second offer of the same
// object must not make it drag (or pulse) twice.
void addComponent(SceneObject& o, std::string_view typeName) {
    // A script that is present but switched off counts too, so offering it again does not switch
    // it on.
    if (o.getByType(typeName)) return;
    const ScriptType* type = ScriptRegistry::shared().find(typeName);
    // An unregistered name is a mistake in the program and not in a scene, hence a logic_error
    // that names the type.
    if (!type)
        throw std::logic_error("no script type '" + std::string(typeName) + "' is registered");
    o.attach(type->create());
}

void removeComponent(SceneObject& o, std::string_view typeName) {
    // Asking to remove a script the object does not have does nothing, so callers need not check
    // first.
    if (Script* s = o.getByType(typeName)) o.remove(*s);
}

// --- Tweens ---------------------------------------------------------------------

// The by-name edge: a misspelled easing or loop is an error naming it.
void issue(SceneObject& o, TweenKind kind, const TweenArgs& args) {
    requestByName(o, kind, args);
}

// Takes the arguments by value, so each tween method can build its list in place and get it back
// with the two curve names added.
TweenArgs withCurve(TweenArgs args, std::string_view easetype, std::string_view looptype) {
    args.set("easetype", std::string(easetype));
    args.set("looptype", std::string(looptype));
    return args;
}

} // namespace

Utilities& Utilities::Instance() {
    // Holds no engine until an Attachment is made; scene() throws before that.
    static Utilities facade;
    return facade;
}

// The old engine is read in the initialiser, before the body replaces it. Attachments can
// therefore nest, as long as they end in the reverse order of their making.
Utilities::Attachment::Attachment(Engine& engine) : m_previous(Instance().m_engine) {
    Instance().m_engine = &engine;
}

Utilities::Attachment::~Attachment() {
    // Puts back what was attached before, which is null for the outermost one.
    Instance().m_engine = m_previous;
}

Scene& Utilities::scene() const {
    // The scene is asked for on each call and never kept, so lookups follow a scene change by
    // themselves.
    if (!m_engine) throw std::logic_error("Utilities has no engine attached");
    return m_engine->scene();
}

SceneObject& Utilities::find(std::string_view name) const {
    return scene().find(name);
}

// For objects that may be switched off, such as the pause card or the turn picture before they are
// shown. An active object wins over its namesakes; only when there is none does the first of
// findAll count.
SceneObject& Utilities::anyNamed(std::string_view name) const {
    const Scene& s = scene();
    if (SceneObject* active = s.tryFind(name)) return *active;
    auto all = s.findAll(name);
    // Throws instead of returning null, so callers can use the reference at once.
    if (all.empty()) throw std::runtime_error("no object named '" + std::string(name) + "'");
    return *all.front();
}

// The by-name methods for a single part share this: find the object, then insist on the part. The
// reference points into the object's optional, so use it at once and do not keep it: a removal at
// the end of the frame empties that optional.
template <class P>
P& Utilities::part(std::string_view name, std::optional<P> SceneObject::*member,
                   const char* what) const {
    SceneObject& o = find(name);
    return o.need(o.*member, what);
}

// --- Visibility, buttons and hit areas ---------------------------------------------

void Utilities::SpriteEnableDisable(std::string_view name, bool flag) {
    SpriteEnableDisable(find(name), flag);
}

// Hides or shows the picture alone. The object stays active, and its button and hit areas keep
// their own flags, so a hidden sprite is not switched off for touches by this call.
void Utilities::SpriteEnableDisable(SceneObject& o, bool flag) {
    o.need(o.sprite, "sprite").visible = flag;
}

bool Utilities::isSpriteEnabled(std::string_view name) {
    return isSpriteEnabled(find(name));
}

// Reads the sprite's own flag, which says nothing about whether the object is active.
bool Utilities::isSpriteEnabled(SceneObject& o) {
    return o.need(o.sprite, "sprite").visible;
}

void Utilities::meshEnableDisable(std::string_view name, bool flag) {
    part(name, &SceneObject::textMesh, "text mesh").visible = flag;
}

void Utilities::buttonEnableDisable(std::string_view name, bool flag) {
    buttonEnableDisable(find(name), flag);
}

// The button's flag is separate from those of the hit areas; changing one leaves the others as
// they were.
void Utilities::buttonEnableDisable(SceneObject& o, bool flag) {
    o.need(o.button, "button").enabled = flag;
}

// Switches the area off but keeps it, with its size, for a later switch on. destroyBC takes it
// away for good.
void Utilities::enableDisableBC(std::string_view name, bool flag) {
    part(name, &SceneObject::boxHit, "box hit area").enabled = flag;
}

// A box switched off here still counts as present, so addBC2D and addDrag do not bring it back;
// only this call with true does.
void Utilities::enableDisableBC2D(std::string_view name, bool flag) {
    part(name, &SceneObject::box2dHit, "2D box hit area").enabled = flag;
}

void Utilities::enableDisableCC(std::string_view name, bool flag) {
    part(name, &SceneObject::capsuleHit, "capsule hit area").enabled = flag;
}

void Utilities::enableDisablePC(std::string_view name, bool flag) {
    enableDisablePC(find(name), flag);
}

// The polygon is a part of its own: an object that also has a 2D box needs enableDisableBC2D for
// that one.
void Utilities::enableDisablePC(SceneObject& o, bool flag) {
    o.need(o.polygonHit, "2D polygon hit area").enabled = flag;
}

// --- Sprite look and text ----------------------------------------------------------

void Utilities::changeSpriteOrder(std::string_view name, int order) {
    changeSpriteOrder(find(name), order);
}

void Utilities::changeSpriteOrder(SceneObject& o, int order) {
    o.need(o.sprite, "sprite").order = order;
}

int Utilities::spriteOrder(std::string_view name) {
    return spriteOrder(find(name));
}

// The counterpart of changeSpriteOrder; it reads a sprite only, while changeSortingOrder can also
// write to a text mesh or an emitter.
int Utilities::spriteOrder(SceneObject& o) {
    return o.need(o.sprite, "sprite").order;
}

void Utilities::changeSortingOrder(std::string_view name, int order) {
    SceneObject& o = find(name);
    // The first part found takes the order, in the sequence sprite, text mesh, particles. An
    // object with both a sprite and a text mesh gets only its sprite moved.
    if (o.sprite)
        o.sprite->order = order;
    else if (o.textMesh)
        o.textMesh->order = order;
    else if (o.particles)
        o.particles->order = order;
    else
        throw MissingPartError(o.name(), "renderer");
}

void Utilities::changeColorSprite(std::string_view name, float r, float g, float b, float a) {
    // Replaces the whole colour, alpha included. To fade without changing the tint, pass the
    // present r, g and b again.
    part(name, &SceneObject::sprite, "sprite").color = {r, g, b, a};
}

float Utilities::getAlphaSprite(std::string_view name) {
    return part(name, &SceneObject::sprite, "sprite").color.a;
}

void Utilities::changeColor(std::string_view name, float r, float g, float b, float a) {
    // The toolkit sprite is another part than the plain sprite; an object with only the plain one
    // needs changeColorSprite.
    part(name, &SceneObject::toolkitSprite, "toolkit sprite").color = {r, g, b, a};
}

float Utilities::getAlpha(std::string_view name) {
    return part(name, &SceneObject::toolkitSprite, "toolkit sprite").color.a;
}

void Utilities::changeSprite(std::string_view targetSprite, std::string_view spriteName) {
    SceneObject& target = find(targetSprite);
    SceneObject& source = find(spriteName);
    // Both parts are asked for before anything is written, so a missing one leaves the target's
    // picture whole.
    Sprite& to = target.need(target.sprite, "sprite");
    const Sprite& from = source.need(source.sprite, "sprite");
    // A picture comes with its own size and pivot; the look (colour, order,
    // flips) stays the target's.
    to.image = from.image;
    // Size and pivot have to come along, or the new picture would be stretched to the old one's
    // size and sit off its place. A hit box made earlier from the old sprite is not resized here.
    to.size = from.size;
    to.pivot = from.pivot;
}

void Utilities::changeText(std::string_view name, std::string_view text) {
    changeText(find(name), text);
}

// Writes to a text mesh only; setAnyText also reaches interface text.
void Utilities::changeText(SceneObject& o, std::string_view text) {
    o.need(o.textMesh, "text mesh").text = std::string(text);
}

// --- Sounds --------------------------------------------------------------------------

void Utilities::playSound(std::string_view name) {
    playSound(find(name));
}

void Utilities::playSound(SceneObject& o) {
    // The whole object is handed over and not just its sound, because the mixer keeps its own
    // record of what plays and has to stay in step with the object.
    audio(o).play(o);
}

void Utilities::stopSound(std::string_view name) {
    SceneObject& o = find(name);
    audio(o).stop(o);
}

void Utilities::pauseSound(std::string_view name) {
    SceneObject& o = find(name);
    // Pauses this one object's sound. PauseCard and TurnScreen use the mixer's pauseAll and
    // resumeAll for everything at once.
    audio(o).pause(o);
}

bool Utilities::soundPlaying(std::string_view name) {
    SceneObject& o = find(name);
    return audio(o).playing(o);
}

void Utilities::changeSoundVolume(std::string_view name, float volume) {
    SceneObject& o = find(name);
    audio(o).setVolume(o, volume); // kept within 0..1, NaN as 0
}

void Utilities::PlaySoundInterval(std::string_view name, float fromSeconds, float toSeconds) {
    // An interval that ends before it starts plays nothing rather than forever.
    SceneObject& o = find(name);
    audio(o).playInterval(o, fromSeconds, toSeconds);
}

// --- Particles ------------------------------------------------------------------------

void Utilities::playParticle(std::string_view name) {
    // playTree reaches the switched-on descendants too, so an effect made of several emitters
    // starts with one call on its root.
    driveEmitters(find(name), playTree);
}

void Utilities::stopParticle(std::string_view name) {
    driveEmitters(find(name), stopTree);
}

void Utilities::pauseParticle(std::string_view name) {
    driveEmitters(find(name), pauseTree);
}

bool Utilities::particlePlaying(std::string_view name) {
    // Asks the named object's own emitter only. Playing and stopping cover the descendants, so a
    // child may still be running when this says false.
    return emitterPlaying(part(name, &SceneObject::particles, "particle emitter"));
}

void Utilities::changeParticleColor(std::string_view name, float r, float g, float b, float a) {
    // Changes the named emitter alone; the children of a compound effect keep their colours and
    // need a call each.
    setStartColor(part(name, &SceneObject::particles, "particle emitter"), {r, g, b, a});
}

// --- Reading the transform and the bounds ------------------------------------------------

float Utilities::getXPos(std::string_view name) {
    // Relative to the parent, like the other transform readers here: an object at x 2 under a
    // parent at x 10 gives 2.
    return find(name).localPosition().x;
}
float Utilities::getYPos(std::string_view name) {
    return find(name).localPosition().y;
}
float Utilities::getXScale(std::string_view name) {
    return find(name).localScale().x;
}
float Utilities::getYScale(std::string_view name) {
    return find(name).localScale().y;
}
float Utilities::getRotX(std::string_view name) {
    // A component of the rotation's quaternion, not an angle in degrees. The same holds for y and
    // z, so these values cannot be handed back to changeRotation.
    return find(name).localRotation().x;
}
float Utilities::getRotY(std::string_view name) {
    return find(name).localRotation().y;
}
float Utilities::getRotZ(std::string_view name) {
    // A turn of 90 degrees about z alone gives sin(45°), about 0.71, and one of 180 degrees gives
    // 1.
    return find(name).localRotation().z;
}

namespace {
// Turns the empty result of an object that draws nothing into an error with its name, so the four
// side readers never work from a made-up rectangle.
Rect bounds(const SceneObject& o) {
    std::optional<Rect> r = rendererBounds(o);
    if (!r) throw MissingPartError(o.name(), "renderer");
    return *r;
}
} // namespace

float Utilities::minX(std::string_view name) {
    // Worked out anew on each call, so the side follows the object as it moves; keep the value if
    // several sums need the same one.
    return bounds(find(name)).minX;
}
float Utilities::minY(std::string_view name) {
    return bounds(find(name)).minY;
}
float Utilities::maxX(std::string_view name) {
    return bounds(find(name)).maxX;
}
float Utilities::maxY(std::string_view name) {
    return bounds(find(name)).maxY;
}

// --- Hierarchy and objects ------------------------------------------------------------------

std::string Utilities::getGoChildName(std::string_view name, int index) {
    SceneObject& o = find(name);
    // Indexes start at 0: with three children 0 to 2 are valid. The negative test stands beside
    // the cast, as -1 turned unsigned would be a huge number.
    if (index < 0 || static_cast<std::size_t>(index) >= o.childCount())
        throw MissingPartError(o.name(), "child " + std::to_string(index));
    return o.child(static_cast<std::size_t>(index)).name();
}

void Utilities::changeParent(std::string_view child, std::string_view parent) {
    // Both objects are looked up before the hierarchy changes, so a wrong parent name leaves the
    // child where it was.
    SceneObject& c = find(child);
    SceneObject& p = find(parent);
    c.setParent(&p, true);
}

void Utilities::changeParentToNull(std::string_view name) {
    // With no parent the object becomes a top-level one.
    find(name).setParent(nullptr, true);
}

void Utilities::destroyObject(std::string_view name) {
    // The object goes at the end of the frame and can still be met until then; liveChildCount
    // leaves such objects out of its count.
    find(name).destroy();
}

// --- Adding and removing parts ---------------------------------------------------------------

void Utilities::addDrag(std::string_view name) {
    SceneObject& o = find(name);
    // The drag needs an area a finger can hit, so the box is seen to before the script goes on.
    // Objects that already have both come through unchanged.
    ensureBox2D(o);
    addComponent(o, "mopcDrag");
}

void Utilities::destroyDrag(std::string_view name) {
    destroyGOdrag(find(name));
}

void Utilities::destroyGOdrag(SceneObject& other) {
    // Takes the script only. The 2D box that addDrag may have made stays and goes on catching
    // touches until destroyBC2D.
    removeComponent(other, "mopcDrag");
}

void Utilities::addScaleBtn(std::string_view name) {
    addComponent(find(name), "ScalingEffect");
}

// Not done through addComponent, which attaches at once and leaves no moment to set the fields.
// Both use the same script type, so destroyScaleBtn ends this pulse as well.
void Utilities::addGentlePulse(std::string_view name, float grow, float seconds) {
    SceneObject& o = find(name);
    // A pulse already there keeps its own settings; the new `grow` and `seconds` are then ignored.
    if (o.getByType("ScalingEffect")) return;
    const ScriptType* type = ScriptRegistry::shared().find("ScalingEffect");
    if (!type) throw std::logic_error("no script type 'ScalingEffect' is registered");
    // Owned here until it is attached: if a field turns out to be missing, the script is freed and
    // the object stays as it was.
    std::unique_ptr<Script> pulse = type->create();
    // Set before it is attached: the pulse reads them when it starts, next frame.
    auto set = [&](const char* field, const FieldValue& value) {
        // The fields are reached by their registered names, since the script's class is not known
        // in this place. A renamed field is reported by name and not silently skipped.
        auto it = type->fields.find(field);
        if (it == type->fields.end())
            throw std::logic_error(std::string("ScalingEffect has no field '") + field + "'");
        it->second.set(*pulse, value);
    };
    set("grow", grow);
    set("seconds", seconds);
    set("gentle", true);
    // Ownership passes to the object; `pulse` is empty from here on.
    o.attach(std::move(pulse));
}

void Utilities::destroyScaleBtn(std::string_view name) {
    destroyGOscaleBtnEffect(find(name));
}

void Utilities::destroyGOscaleBtnEffect(SceneObject& other) {
    removeComponent(other, "ScalingEffect");
}

void Utilities::addDownArrow(std::string_view name) {
    addComponent(find(name), "DownIndEffect");
}

void Utilities::addBC2D(std::string_view name) {
    // Gives a touch area without a drag. It may follow destroyBC2D in the same frame, because
    // ensureBox2D checks again at the end of it.
    ensureBox2D(find(name));
}

void Utilities::addRB2D(std::string_view name) {
    SceneObject& o = find(name);
    // A body that is already there keeps its values.
    if (!o.rigidBody2d) o.rigidBody2d.emplace();
}

void Utilities::destroyBC(std::string_view name) {
    // Until the end of the frame the box is still there and still counts in checks; use
    // enableDisableBC to switch it off at once.
    removeAtEndOfFrame(find(name), &SceneObject::boxHit);
}

void Utilities::destroyBC2D(std::string_view name) {
    destroyBC2D(find(name));
}

void Utilities::destroyBC2D(SceneObject& o) {
    // Adding a box later in the same frame wins over this removal: the end-of-frame check in
    // ensureBox2D puts a fresh one in, sized to the sprite.
    removeAtEndOfFrame(o, &SceneObject::box2dHit);
}

void Utilities::destroyBtn(std::string_view Oname) {
    // Only the button part goes; the hit areas of the object remain.
    removeAtEndOfFrame(find(Oname), &SceneObject::button);
}

void Utilities::destroyButton(std::string_view name) {
    // Another name for destroyBtn, kept to one body so the two cannot drift apart.
    destroyBtn(name);
}

// --- Instant changes ---------------------------------------------------------------------------

void Utilities::changePosition(std::string_view name, float xPos, float yPos) {
    changePosition(find(name), xPos, yPos);
}

void Utilities::changePosition(SceneObject& o, float xPos, float yPos) {
    // Sets the depth to 0 as well: an object at z 5 ends at z 0. Use changePosition3d where the
    // depth matters.
    o.setLocalPosition({xPos, yPos, 0});
}

void Utilities::changePosition3d(std::string_view name, float xPos, float yPos, float zPos) {
    changePosition3d(find(name), xPos, yPos, zPos);
}

void Utilities::changePosition3d(SceneObject& o, float xPos, float yPos, float zPos) {
    // Local to the parent, so the same numbers land elsewhere under another parent.
    o.setLocalPosition({xPos, yPos, zPos});
}

void Utilities::changeScale(std::string_view name, float xVal, float yVal) {
    changeScaleOfObject(find(name), xVal, yVal);
}

void Utilities::changeScaleEven(std::string_view name, float scaleVal) {
    changeScaleEven(find(name), scaleVal);
}

void Utilities::changeScaleEven(SceneObject& o, float scaleVal) {
    // The z scale is written as 0, as in the other scale setters of this group; only
    // ResetTransform sets it to 1.
    o.setLocalScale({scaleVal, scaleVal, 0});
}

void Utilities::changeScaleToOne(std::string_view name) {
    changeScaleToOne(find(name));
}

void Utilities::changeScaleToOne(SceneObject& o) {
    o.setLocalScale({1, 1, 0});
}

void Utilities::changeScaleToZero(std::string_view name) {
    changeScaleToZero(find(name));
}

void Utilities::changeScaleToZero(SceneObject& o) {
    // The object shrinks to nothing but stays active, so lookups by name still find it and a later
    // scale tween can grow it back.
    o.setLocalScale({0, 0, 0});
}

void Utilities::changeScaleOfObject(SceneObject& other, float xVal, float yVal) {
    other.setLocalScale({xVal, yVal, 0});
}

void Utilities::changeRotation(std::string_view name, float xRot, float yRot, float zRot) {
    changeRotation(find(name), xRot, yRot, zRot);
}

void Utilities::changeRotation(SceneObject& o, float xRot, float yRot, float zRot) {
    // Sets the rotation outright, in degrees; earlier turns are forgotten. addRotation builds on
    // them.
    o.setLocalEuler({xRot, yRot, zRot});
}

void Utilities::addRotation(std::string_view name, float xRot, float yRot, float zRot) {
    SceneObject& o = find(name);
    // Combined as quaternions and not by adding angles per axis. About a single axis the two
    // agree: 30 degrees about z and then 15 more make 45.
    o.setLocalRotation(o.localRotation() * Quat::fromEuler({xRot, yRot, zRot}));
}

void Utilities::ResetTransform(std::string_view name) {
    // Resets the local values, so an object with a parent lands on the parent's pivot and not at
    // the middle of the world.
    SceneObject& o = find(name);
    o.setLocalScale({1, 1, 1});
    o.setLocalPosition({0, 0, 0});
    o.setLocalRotation(Quat{});
}

// --- Tweens --------------------------------------------------------------------------------------

void Utilities::moveWithTime(std::string_view name, float xPos, float yPos, bool local, float t,
                             std::string_view easetype, std::string_view looptype) {
    // The call only gathers named arguments; the tween layer reads them. `time` fixes how long the
    // move takes however far it goes, and z is not named at all.
    issue(
        find(name), TweenKind::Move,
        withCurve({{"x", xPos}, {"y", yPos}, {"islocal", local}, {"time", t}}, easetype, looptype));
}

void Utilities::moveWithSpeed(std::string_view name, float xPos, float yPos, bool local, float v,
                              std::string_view easetype, std::string_view looptype) {
    // Passes `speed` in place of `time`, so a longer way takes longer. A call gives one or the
    // other, never both.
    issue(find(name), TweenKind::Move,
          withCurve({{"x", xPos}, {"y", yPos}, {"islocal", local}, {"speed", v}}, easetype,
                    looptype));
}

void Utilities::moveWithDelayedTime(std::string_view name, float xPos, float yPos, bool local,
                                    float t, float /*dt*/, std::string_view easetype,
                                    std::string_view looptype) {
    moveWithTime(name, xPos, yPos, local, t, easetype, looptype);
}

void Utilities::moveWithDelayedSpeed(std::string_view name, float xPos, float yPos, bool local,
                                     float v, float /*dt*/, std::string_view easetype,
                                     std::string_view looptype) {
    moveWithSpeed(name, xPos, yPos, local, v, easetype, looptype);
}

void Utilities::scaleWithTime(std::string_view name, float xVal, float yVal, bool local, float t,
                              std::string_view easetype, std::string_view looptype) {
    // The same argument names as a move; only the kind tells the tween layer that x and y are
    // scales here.
    issue(
        find(name), TweenKind::Scale,
        withCurve({{"x", xVal}, {"y", yVal}, {"islocal", local}, {"time", t}}, easetype, looptype));
}

void Utilities::rotateWithTime(std::string_view name, float xRot, float yRot, float zRot,
                               bool local, float t, std::string_view easetype,
                               std::string_view looptype) {
    // All three axes are named, so an axis meant to stay needs its present angle and not 0.
    issue(find(name), TweenKind::Rotate,
          withCurve({{"x", xRot}, {"y", yRot}, {"z", zRot}, {"islocal", local}, {"time", t}},
                    easetype, looptype));
}

void Utilities::rotateWithSpeed(std::string_view name, float xRot, float yRot, float zRot,
                                bool local, float v, std::string_view easetype,
                                std::string_view looptype) {
    issue(find(name), TweenKind::Rotate,
          withCurve({{"x", xRot}, {"y", yRot}, {"z", zRot}, {"islocal", local}, {"speed", v}},
                    easetype, looptype));
}

void Utilities::shakePositionWithTime(std::string_view name, float xVal, float yVal, bool islocal,
                                      float time, std::string_view easetype,
                                      std::string_view looptype) {
    // No end point is given: for a shake x and y describe the shaking itself, unlike the target of
    // a move.
    issue(find(name), TweenKind::ShakePosition,
          withCurve({{"x", xVal}, {"y", yVal}, {"islocal", islocal}, {"time", time}}, easetype,
                    looptype));
}

void Utilities::shakePositionWithSpeed(std::string_view name, float xVal, float yVal, bool islocal,
                                       float speed, std::string_view easetype,
                                       std::string_view looptype) {
    issue(find(name), TweenKind::ShakePosition,
          withCurve({{"x", xVal}, {"y", yVal}, {"islocal", islocal}, {"speed", speed}}, easetype,
                    looptype));
}

void Utilities::shakeScaleWithTime(std::string_view name, float xVal, float yVal, float time,
                                   std::string_view easetype, std::string_view looptype) {
    // A scale shake carries no `islocal`, the one difference from the position shake in its
    // arguments.
    issue(find(name), TweenKind::ShakeScale,
          withCurve({{"x", xVal}, {"y", yVal}, {"time", time}}, easetype, looptype));
}

void Utilities::shakeScaleWithSpeed(std::string_view name, float xVal, float yVal, float speed,
                                    std::string_view easetype, std::string_view looptype) {
    issue(find(name), TweenKind::ShakeScale,
          withCurve({{"x", xVal}, {"y", yVal}, {"speed", speed}}, easetype, looptype));
}

namespace {
// An unknown path name gives an empty list and no error here, so a misspelled one has to be looked
// for in the caller. The points are returned as a copy; the scene's own path stays untouched.
std::vector<Vec3> pathPoints(const Scene& s, std::string_view pathName) {
    auto it = s.paths.find(pathName);
    return it == s.paths.end() ? std::vector<Vec3>{} : it->second;
}
} // namespace

void Utilities::moveOnPathTime(std::string_view name, std::string_view pathName, float t,
                               std::string_view easetype, std::string_view looptype) {
    // The object is kept in hand because the path is looked up in its own scene.
    SceneObject& o = find(name);
    issue(o, TweenKind::Path,
          withCurve({{"path", pathPoints(o.scene(), pathName)}, {"time", t}}, easetype, looptype));
}

void Utilities::moveOnPathSpeed(std::string_view name, std::string_view pathName, float v,
                                std::string_view easetype, std::string_view looptype) {
    SceneObject& o = find(name);
    issue(o, TweenKind::Path,
          withCurve({{"path", pathPoints(o.scene(), pathName)}, {"speed", v}}, easetype, looptype));
}

// --- Tween control -------------------------------------------------------------------------------

void Utilities::pauseTween(std::string_view name) {
    SceneObject& o = find(name);
    // Works on the object and not on one tween: callers cannot name a single move among several
    // here.
    o.scene().tweens().pause(o);
}

void Utilities::resumeTween(std::string_view name) {
    SceneObject& o = find(name);
    o.scene().tweens().resume(o);
}

void Utilities::stopTween(std::string_view name) {
    stopTween(find(name));
}

void Utilities::stopTween(SceneObject& o) {
    // For a tween that is to go on later use pauseTween and resumeTween instead.
    o.scene().tweens().stop(o);
}

// --- Other scripts and parts ---------------------------------------------------------------------

void Utilities::jellyEnableDisable(std::string_view name, bool flag) {
    jellyEnableDisable(find(name), flag);
}

void Utilities::jellyEnableDisable(SceneObject& o, bool flag) {
    // Only sets the flag on the sprite; the picture, its size and its order are not changed by
    // this call.
    o.need(o.sprite, "sprite").jelly = flag;
}

Script* Utilities::componentOf(std::string_view name, std::string_view type) {
    // Null when the object has no such script, so the caller has to test the result.
    return find(name).getByType(type);
}

void Utilities::componentEnableDisable(std::string_view name, std::string_view type, bool flag) {
    Script* s = componentOf(name, type);
    // Here a missing script is an error, unlike in componentOf: switching nothing on or off would
    // hide a wrong name.
    if (!s) throw MissingPartError(std::string(name), std::string(type));
    // The script stays attached with its state, and addComponent still takes it as present.
    s->enabled = flag;
}

int Utilities::liveChildCount(std::string_view name) {
    SceneObject& o = find(name);
    int n = 0;
    // Destroyed children stay in the list until the frame ends. With five children and two of them
    // destroyed in this frame the count is 3, where childCount would still say 5.
    for (std::size_t i = 0; i < o.childCount(); ++i)
        if (!o.child(i).destroyPending()) ++n;
    return n;
}

void Utilities::callScript(std::string_view name, std::string_view type, std::string_view method,
                           SceneObject* argument) {
    // Two kinds of failure part ways here. A wrong object, script or method name throws to the
    // caller, while a failure inside the called method is caught by `guarded`. PauseCard leaves a
    // scene this way, with names its scene data gives.
    SceneObject& o = find(name);
    Script* script = o.getByType(type);
    if (!script) throw MissingPartError(o.name(), std::string(type) + " script");
    // A script may carry no registered type; it then counts as having no such method and does not
    // crash the lookup.
    const ScriptType::Method* m = script->type() ? script->type()->method(method) : nullptr;
    if (!m)
        throw MissingPartError(o.name(), "method '" + std::string(method) + "' on its " +
                                             std::string(type) + " script");
    // The called step reports its own failure; the caller goes on either way
    // (a drag that started it has already ended).
    guarded(type, method, [&] { (*m)(*script, argument); });
}

void Utilities::setAnimatorBool(std::string_view name, std::string_view parameter, bool value) {
    setAnimatorBool(find(name), parameter, value);
}

void Utilities::setAnimatorBool(SceneObject& o, std::string_view parameter, bool value) {
    // The qualifier is needed: without it the name would mean this method itself, which would call
    // itself without end.
    pk::setAnimatorBool(o, parameter, value);
}

void Utilities::setFill(SceneObject& o, float amount) {
    // The amount is stored as given; no bounds are applied at this point.
    o.need(o.fillImage, "fill image").amount = amount;
}

void Utilities::setAnyText(std::string_view name, std::string_view text) {
    SceneObject& o = find(name);
    // A text mesh wins when an object has both, the same choice fitCoinText makes, so the text
    // written is the text measured.
    if (o.uiText && !o.textMesh) {
        o.uiText->text = std::string(text);
        return;
    }
    // Also the way for an object with neither kind of text: changeText then reports the missing
    // text mesh.
    changeText(name, text);
}

} // namespace pk
