/*
 * Fills a SceneObject's parts from the keys of its JSON object. Each reader follows one pattern:
 * `part` opens the sub-object, the values are read over the defaults of a local struct and
 * checked, `done` refuses unknown keys, and only then is the struct stored in the object. An
 * absent part therefore leaves the object untouched, and a faulty one throws before it is stored.
 * Most checks happen on the spot, but a button's references wait in `load.later` until the other
 * objects exist. readParts fixes the order, which matters where one part takes its defaults from
 * another.
 */
#include "engine/data/loader/PartReaders.h"

#include "engine/data/loader/AnimatorPart.h"
#include "engine/data/loader/References.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace pk::loader {
namespace {

// A picture larger than this many world units a side is a typo (the scenes are
// about 20 wide); drawing one would ask for an impossible amount of memory.
constexpr float kMaxPictureSide = 1000;

// An emitter's limits: ten times what the busiest effect uses, far below what
// would stall a frame.
constexpr int kMaxParticles = 1000;
// A float where kMaxParticles is an int, because inRange takes the value and both limits as one
// type: the rate is a float, the burst and maxParticles are ints.
constexpr float kMaxParticleRate = 1000;

// A side of exactly kMaxPictureSide is still accepted. One side over the limit is enough to fail,
// so 1001 x 1 is refused.
void saneSize(Keys& p, std::string_view key, Vec2 size, const std::string& what) {
    if (size.x > kMaxPictureSide || size.y > kMaxPictureSide)
        p.at(key).fail(what + show(size.x) + " x " + show(size.y) + " is larger than " +
                       show(kMaxPictureSide) + " x " + show(kMaxPictureSide) + " world units");
}

// The size a picture part gets: given, or the SVG's own, or 1 x 1 for a plain rectangle.
Vec2 pictureSize(Load& load, Keys& p, const std::string& image, Vec2 fallback) {
    // Three sources in order: the "size" key, then the picture's own size, then the fallback. A
    // given size returns early, so a picture whose own size can't be told is fine as long as
    // "size" is there.
    Vec2 size = fallback;
    if (p.read("size", size)) {
        notNegative(p, "size", size);
        saneSize(p, "size", size, "");
        return size;
    }
    if (image.empty()) return size;
    auto own = load.assets().worldSize(image);
    if (!own)
        p.at("image").fail("can't tell the size of '" + image +
                           "' (its <svg> has no width/height or viewBox): give a \"size\"");
    // Reported at "image", since the file has no "size" key to point at.
    saneSize(p, "image", *own, "the own size of " + load.assets().fullPath(image) + ", ");
    return *own;
}

// A picture part's image, checked when given.
void readImage(Load& load, Keys& p, std::string& image) {
    // An empty name is allowed and not looked up; it means a part without a picture, for which
    // pictureSize uses the fallback.
    if (p.read("image", image) && !image.empty()) load.checkImage(image, p.at("image"));
}

void readSprite(Load& load, Keys& k, SceneObject& o) {
    auto p = part(k, "sprite");
    if (!p) return;
    Sprite s;
    readImage(load, *p, s.image);
    // The image must be read first, as the size may come from it. The struct's default size goes
    // in as the fallback.
    s.size = pictureSize(load, *p, s.image, s.size);
    p->read("pivot", s.pivot);
    p->read("visible", s.visible);
    p->read("order", s.order);
    p->read("color", s.color);
    p->read("flipX", s.flipX);
    p->read("flipY", s.flipY);
    // The range is checked only for a value the file gives; the default is taken as it is.
    if (p->read("dissolve", s.dissolve)) inRange(*p, "dissolve", s.dissolve, 0.0f, 1.0f);
    p->read("jelly", s.jelly);
    p->read("mask", s.mask);
    p->done();
    o.sprite = s;
}

// The keys a world text and an interface text share.
template <class Text> void readTextKeys(Keys& p, Text& t) {
    // Works on any struct with these six fields. The caller reads the keys of its own kind and
    // calls `done`, which must come last or those keys would be refused as unknown.
    p.read("text", t.text);
    p.read("key", t.key);
    readNotNegative(p, "box", t.box);
    p.read("visible", t.visible);
    readNotNegative(p, "size", t.size);
    p.read("color", t.color);
}

void readTexts(Keys& k, SceneObject& o) {
    if (auto p = part(k, "textMesh")) {
        TextMesh t;
        readTextKeys(*p, t);
        p->read("order", t.order);
        p->done();
        o.textMesh = t;
    }
    if (auto p = part(k, "uiText")) {
        UiText t;
        readTextKeys(*p, t);
        p->done();
        o.uiText = t;
    }
}

void readFillImage(Load& load, Keys& k, SceneObject& o) {
    auto p = part(k, "fillImage");
    if (!p) return;
    FillImage f;
    readImage(load, *p, f.image);
    f.size = pictureSize(load, *p, f.image, f.size);
    if (p->read("amount", f.amount)) inRange(*p, "amount", f.amount, 0.0f, 1.0f);
    p->read("visible", f.visible);
    p->read("color", f.color);
    p->read("horizontal", f.horizontal);
    // The limit for "end" is half the length of the side the fill runs along, so two ends can't
    // overlap: a 4 x 1 image allows up to 2 when horizontal and up to 0.5 when not. Both the size
    // and "horizontal" have to be read before this line.
    const float along = f.horizontal ? f.size.x : f.size.y;
    if (p->read("end", f.end)) inRange(*p, "end", f.end, 0.0f, along / 2);
    p->done();
    o.fillImage = f;
}

void readButton(Load& load, Keys& k, SceneObject& o) {
    auto p = part(k, "button");
    if (!p) return;
    Button b;
    p->read("enabled", b.enabled);
    // Only the names are taken now. The objects they refer to may come later in the file, so
    // looking them up has to wait.
    std::optional<std::string> target, argument;
    if (const json* v = p->get("target")) target = refName(*v, p->at("target"), true);
    if (const json* v = p->get("argument")) argument = refName(*v, p->at("argument"), true);
    p->read("method", b.method);
    p->done();
    o.button = b;

    // These places are built now and copied into the step below, because `p` is gone by the time
    // it runs.
    At atTarget = p->at("target"), atArgument = p->at("argument"), atMethod = p->at("method");
    SceneObject* self = &o;
    // Runs from Load::finish. It holds a plain pointer to the object and a reference to the load,
    // so the object must keep its address and its button until then.
    load.later([=, &load] {
        Button& button = *self->button;
        if (target) button.target = resolve(load.scene(), *target, atTarget);
        if (argument) button.argument = resolve(load.scene(), *argument, atArgument);
        // Without a method no target is required, though a target or argument that was named has
        // already been resolved above and fails if it can't be.
        if (button.method.empty()) return;
        if (!button.target) atTarget.fail("missing: a button with a method needs a target");
        // Needs the resolved target, as the method is checked against that very object.
        checkMethod(*button.target, button.method, atMethod);
    });
}

void readHitAreas(Keys& k, SceneObject& o) {
    if (auto p = part(k, "boxHit")) {
        BoxHit h;
        p->read("center", h.center);
        // The three sides are tested by hand because notNegative takes a Vec2 only.
        if (p->read("size", h.size) && (h.size.x < 0 || h.size.y < 0 || h.size.z < 0))
            p->at("size").fail("sizes can't be negative");
        p->read("enabled", h.enabled);
        p->done();
        o.boxHit = h;
    }
    if (auto p = part(k, "box2dHit")) {
        Box2DHit h;
        bool sized = p->read("size", h.size);
        bool placed = p->read("offset", h.offset);
        if (sized) notNegative(*p, "size", h.size);
        // Without a "size" the box takes the sprite's, which is why readSprite has to run before
        // this. With no sprite either, the struct's defaults stay.
        if (!sized && o.sprite) {
            // Covers the picture, wherever its pivot puts it.
            h.size = o.sprite->size;
            // Moves the box from the pivot to the picture's middle: for a 2 x 4 sprite with pivot
            // (0.5, 0) the offset is (0, 2). An offset from the file is kept.
            if (!placed)
                h.offset = {(0.5f - o.sprite->pivot.x) * h.size.x,
                            (0.5f - o.sprite->pivot.y) * h.size.y};
        }
        p->read("enabled", h.enabled);
        p->done();
        o.box2dHit = h;
    }
    if (auto p = part(k, "capsuleHit")) {
        CapsuleHit h;
        p->read("center", h.center);
        readNotNegative(*p, "radius", h.radius);
        readNotNegative(*p, "height", h.height);
        if (const json* d = p->get("direction")) {
            if (d->is_string()) {
                std::string axis = d->get<std::string>();
                if (axis != "x" && axis != "y" && axis != "z")
                    p->at("direction").fail("expected \"x\", \"y\" or \"z\", got \"" + axis + "\"");
                // The letters are consecutive, so "x", "y" and "z" become 0, 1 and 2, the same
                // numbers the other branch accepts directly.
                h.direction = axis[0] - 'x';
            } else {
                convert(*d, p->at("direction"), h.direction);
                inRange(*p, "direction", h.direction, 0, 2);
            }
        }
        p->read("enabled", h.enabled);
        p->done();
        o.capsuleHit = h;
    }
    if (auto p = part(k, "polygonHit")) {
        PolygonHit h;
        p->read("offset", h.offset);
        // `need` throws when "points" is absent, so a polygon written as plain `true` is an error,
        // unlike the other hit areas.
        const json& pts = list(p->need("points", "a polygon needs its corners"), p->at("points"),
                               "[x, y] corners");
        if (pts.size() < 3)
            p->at("points").fail("a polygon needs at least 3 corners, got " +
                                 std::to_string(pts.size()));
        // Each corner is converted straight into a new entry, and its index goes into the message,
        // as in "points[2]".
        for (std::size_t i = 0; i < pts.size(); ++i)
            convert(pts[i], p->at("points").item(i), h.points.emplace_back());
        p->read("enabled", h.enabled);
        p->done();
        o.polygonHit = h;
    }
}

void readParticles(Load& load, Keys& k, SceneObject& o) {
    auto p = part(k, "particles");
    if (!p) return;
    ParticleEmitter e;
    readImage(load, *p, e.image);
    // Beyond these an emitter takes minutes and gigabytes a frame, never a sparkle.
    if (readNotNegative(*p, "rate", e.rate)) inRange(*p, "rate", e.rate, 0.0f, kMaxParticleRate);
    // Two checks for two messages: a negative burst is told it can't be negative, and inRange then
    // catches one above kMaxParticles.
    if (readNotNegative(*p, "burst", e.burst)) inRange(*p, "burst", e.burst, 0, kMaxParticles);
    readNotNegative(*p, "duration", e.duration);
    p->read("loop", e.loop);
    // The two are compared even when the file gives only one of them, so a lone "lifeMin" above
    // the default lifeMax fails as well. Equal values pass and leave no spread.
    auto pair = [&](std::string_view lo, float& min, std::string_view hi, float& max) {
        p->read(lo, min);
        p->read(hi, max);
        if (min > max)
            p->at(lo).fail("is above " + std::string(hi) + " (" + show(min) + " > " + show(max) +
                           ")");
    };
    pair("lifeMin", e.lifeMin, "lifeMax", e.lifeMax);
    // Checking the lower end is enough: `pair` has already made sure that lifeMax is not below it.
    if (e.lifeMin < 0) p->at("lifeMin").fail("can't be negative");
    pair("speedMin", e.speedMin, "speedMax", e.speedMax);
    // Unlike the life and speed pairs, the angles are taken without comparing them.
    p->read("angleMin", e.angleMin);
    p->read("angleMax", e.angleMax);
    p->read("gravity", e.gravity);
    readNotNegative(*p, "radius", e.radius);
    // The lower limit is 1, so an emitter can't be given room for no particles at all.
    if (p->read("maxParticles", e.maxParticles))
        inRange(*p, "maxParticles", e.maxParticles, 1, kMaxParticles);
    p->read("sizeStart", e.sizeStart);
    p->read("sizeEnd", e.sizeEnd);
    p->read("startColor", e.startColor);
    p->read("endColor", e.endColor);
    p->read("order", e.order);
    p->read("playOnAwake", e.playOnAwake);
    p->done();
    o.particles = e;
}

} // namespace

void readParts(Load& load, Keys& k, SceneObject& o) {
    // Must stay ahead of readHitAreas, which reads o.sprite for the default size and offset of a
    // "box2dHit".
    readSprite(load, k, o);
    if (auto p = part(k, "toolkitSprite")) {
        ToolkitSprite t;
        p->read("color", t.color);
        p->done();
        o.toolkitSprite = t;
    }
    readTexts(k, o);
    readFillImage(load, k, o);
    readButton(load, k, o);
    readHitAreas(k, o);
    if (auto p = part(k, "rigidBody2d")) {
        RigidBody2D b;
        p->read("gravityScale", b.gravityScale);
        p->read("kinematic", b.kinematic);
        p->done();
        o.rigidBody2d = b;
    }
    if (auto p = part(k, "sound")) {
        SoundSource s;
        p->read("clip", s.clip);
        if (p->read("volume", s.volume)) inRange(*p, "volume", s.volume, 0.0f, 1.0f);
        p->read("loop", s.loop);
        p->read("playOnAwake", s.playOnAwake);
        p->done();
        o.sound = s;
    }
    readParticles(load, k, o);
    // Track targets are not checked at this point; that is queued, like the button's references,
    // for when the children exist.
    readAnimator(load, k, o);
    if (auto p = part(k, "camera")) {
        Camera c;
        // Zero is refused along with negative values. The test applies only when the key is given.
        if (p->read("zoom", c.zoom) && c.zoom <= 0)
            p->at("zoom").fail("must be above 0, got " + show(c.zoom));
        p->done();
        o.camera = c;
    }
}

} // namespace pk::loader
