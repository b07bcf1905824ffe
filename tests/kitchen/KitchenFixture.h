#pragma once
// A small kitchen built in code: the camera at zoom 1 with the sparkle, the
// "CreatingElements" object with its script, the dialogue and its two sleeping
// buttons, the 22 arriving objects beside the view, the hidden next button and
// the sounds. Stand-ins take the drag and pulse component types.

#include "../core/CoreFixture.h"

#include "kitchen/CreatingElements.h"
#include "kitchen/KitchenArrival.h"
#include "kitchen/KitchenScripts.h"

#include <string>

namespace pk::test {

class KitchenFixture : public CoreFixture {
protected:
    KitchenFixture() {
        registerKitchenScripts(ScriptRegistry::shared());
        SceneObject& camera = scene().create("sceneCamera");
        camera.setLocalPosition({0, 0, -10});
        camera.camera = Camera{};
        SceneObject& sparkle = scene().create("task_p", &camera);
        sparkle.particles = ParticleEmitter{};

        SceneObject& dialogue = sprite("PlayDialogue", {0, 8, 0});
        for (const char* name : {"yesBtn", "noBtn"}) {
            SceneObject& b = scene().create(name, &dialogue);
            b.sprite = Sprite{};
            b.box2dHit = Box2DHit{};
            b.button = Button{};
            b.button->enabled = false;
        }
        for (const KitchenArrival& a : kKitchenArrivals)
            sprite(std::string(a.object), startOf(a));
        SceneObject& next = sprite("nextBtn", {5.5f, -2.6f, 0});
        next.sprite->visible = false;
        next.button = Button{};
        next.button->enabled = false;

        for (const char* name : {"oldSwish", "correct_s", "task_s", "tts1", "tts2", "tts3", "tts4",
                                 "tts5", "tts6", "tts7"})
            sound(name);
        kitchen = &scene().create("CreatingElements").add<CreatingElements>();
    }

    /// Where an arriving object waits, beside the view.
    static Vec3 startOf(const KitchenArrival& a) { return {a.x < 0 ? a.x - 9 : a.x + 9, a.y, 0}; }

    SceneObject& find(const std::string& name) { return scene().find(name); }
    Vec3 at(const std::string& name) { return find(name).localPosition(); }
    float zoom() { return find("sceneCamera").camera->zoom; }
    bool enabled(const std::string& name) { return find(name).button->enabled; }
    bool playing(const std::string& name) { return find(name).sound->playing; }
    double now() { return scene().clock().now(); }
    /// Runs frames until `done()` holds, at most `limit` frames; false if it never did.
    template <class F> bool framesUntil(F&& done, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    CreatingElements* kitchen = nullptr;
};

} // namespace pk::test
