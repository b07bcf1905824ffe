#pragma once
// A small kitchen built in code: the camera at zoom 1, the sparkle, the
// "CreatingElements" object with its script, the dialogue and its two sleeping
// buttons, the 22 arriving objects beside the view, the hidden next button and
// the sounds. Stand-ins take the drag and pulse component types. `buildDough()`
// adds what the dough's ingredients and its mixing need and puts the arrived
// objects in place.

#include "../core/CoreFixture.h"

#include "kitchen/CreatingElements.h"
#include "kitchen/KitchenScripts.h"
#include "rules/KitchenArrival.h"

#include <string>

namespace pk::test {

class KitchenFixture : public CoreFixture {
protected:
    KitchenFixture() {
        registerKitchenScripts(ScriptRegistry::shared());
        SceneObject& camera = scene().create("sceneCamera");
        camera.setLocalPosition({0, 0, -10});
        camera.camera = Camera{};
        SceneObject& sparkle = scene().create("task_p");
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

    /// The drop zone, hints, sieve, clock, the bowl's layers and its place under
    /// the mixer, the mixer's beater, button and hint, the board's doughs, the
    /// moulds and the waiting rolling pin, the pouring emitters and sounds; every
    /// object at its resting place.
    void buildDough() {
        for (const KitchenArrival& a : kKitchenArrivals)
            find(std::string(a.object)).setLocalPosition({a.x, a.y, 0});
        find("bowlNapkin").sprite->visible = false;
        for (const char* name : {"flourInd", "yeastInd", "saltInd", "oilInd", "waterJugInd"})
            sprite(name, {-1.94f, 2.75f, 0}).sprite->visible = false;
        sprite("yeastRect", {-1.94f, 2.35f, 0});
        sprite("stainer", {-2.6f, 4.4f, 0});
        SceneObject& clock = sprite("clock", {0.3f, 0.95f, 0});
        clock.setLocalScale({0, 0, 0});
        for (const char* hand : {"minHand", "hourHand"})
            scene().create(hand, &clock).sprite = Sprite{};
        SceneObject& open = scene().create("openOilBottle", &find("oil"));
        open.sprite = Sprite{};
        open.sprite->visible = false;
        scene().create("water", &find("waterJug")).sprite = Sprite{};

        SceneObject& bowl = find("doughBowl");
        bowl.sprite->order = 5;
        int order = 5;
        for (const char* layer : kBowlLayers) {
            SceneObject& o = scene().create(layer, &bowl);
            o.setTag("doughBowlLayers");
            o.sprite = Sprite{};
            o.sprite->order = order;
            if (std::string(layer).ends_with("Layer") || std::string(layer) == "oilLayerInBowl")
                o.setLocalScale({0, 0, 0});
            sprite(std::string(layer) + "Ind").sprite->order = 31 + order++;
        }
        find("doughMixture1").sprite->visible = false;
        for (int n = 2; n <= 7; ++n) // shown but clear until the mixer fades them in
            find("doughMixture" + std::to_string(n)).sprite->color.a = 0;
        scene().create("bowlShine", &bowl).sprite = Sprite{}; // not a layer: keeps its order
        find("bowlShine").sprite->order = 9;
        SceneObject& place = sprite("doughBowlInd", {-3.86f, -1.42f, 0});
        place.setLocalScale({0, 0, 0});
        place.sprite->order = 30;

        SceneObject& mixer = find("mixer");
        scene().create("beater", &mixer).sprite = Sprite{};
        SceneObject& on = scene().create("mixerOnBtn", &mixer);
        on.sprite = Sprite{};
        on.button = Button{};
        on.button->enabled = false;
        SceneObject& hint = scene().create("mixerBtnInd", &mixer);
        hint.sprite = Sprite{};
        hint.sprite->visible = false;

        SceneObject& board = find("board");
        SceneObject& pourHint = scene().create("doughBowlInd1", &board);
        pourHint.sprite = Sprite{};
        pourHint.setLocalScale({0, 0, 0});
        SceneObject& poured = scene().create("doughPiece1", &board);
        poured.sprite = Sprite{};
        poured.sprite->visible = false;
        poured.setLocalScale({0, 0, 0});
        for (int n = 2; n <= 5; ++n) { // shown but clear until the rolling fades them in
            SceneObject& rolled = scene().create("doughPiece" + std::to_string(n), &board);
            rolled.sprite = Sprite{};
            rolled.sprite->color.a = 0;
        }
        SceneObject& base = scene().create("circularDough", &board);
        base.sprite = Sprite{};
        base.sprite->color.a = 0;
        base.setLocalScale({0.8f, 0.8f, 1});
        for (const char* shape : {"kitty", "heart", "star"}) {
            SceneObject& shaped = scene().create(std::string(shape) + "Dough", &board);
            shaped.sprite = Sprite{};
            shaped.sprite->visible = false;
            shaped.sprite->order = 49;
            SceneObject& rest = scene().create(std::string(shape) + "DoughCutPiece", &board);
            rest.sprite = Sprite{};
            rest.sprite->visible = false;
            rest.sprite->order = 50;
            sprite(std::string(shape) + "MouldInd", {-0.924f, -1.7f, 0}).sprite->visible = false;
        }
        find("starDoughCutPiece").setLocalPosition({0.05f, 0, 0});
        for (const char* later : {"heartMould", "starMould"})
            sprite(later, {0.413f, -1.75f, 0}).setLocalScale({0, 0, 0});
        sprite("rollingPin", {9.32f, -0.8f, 0}).sprite->order = 50;
        SceneObject& pinHint = scene().create("rollingPinInd", &board);
        pinHint.sprite = Sprite{};
        pinHint.sprite->visible = false;

        for (const char* name : {"flour_p", "yeast_p1", "yeast_p2", "salt_p", "oil_p", "water_p"})
            scene().create(name).particles = ParticleEmitter{};
        for (const char* name :
             {"mouseLeave_s", "delete_s", "grainPour_s", "strainer_s", "salt_s", "liquidPour_s",
              "boxFall_s", "spin1_s", "spin2_s", "clock_s", "machineBtn_s", "machine1_s",
              "machine2_s", "fall_s", "rolling_s", "smash_s", "appear_s", "newSwish"})
            sound(name);
    }
    static constexpr const char* kBowlLayers[] = {
        "doughMixture1", "doughMixture2",  "doughMixture3", "doughMixture4",
        "doughMixture5", "doughMixture6",  "doughMixture7", "flourLayer",
        "yeastLayer",    "oilLayerInBowl", "waterLayer",    "doughBowlFront"};

    bool offered(const std::string& name) { return find(name).getByType("mopcDrag") != nullptr; }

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
