#pragma once
// A small preparation station built in code, in a scene named "ServingScene" so
// the real drag component applies the restaurant's drop rules: one pizza
// ("heart") on the plate with its layers and six piece containers, the icons,
// the buttons bound to PreppingPizza, the finger pad, the reference picture, the
// oven, the guide objects, the piece templates, a progress store, and a
// stand-in for the restaurant's script that records PlayEatingAnimation.

#include "../engine/Fixture.h"
#include "../input/TestClips.h"

#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/Utilities.h"
#include "effects/EffectScripts.h"
#include "engine/input/Viewport.h"
#include "engine/store/ProgressStore.h"
#include "input/InputScripts.h"
#include "rules/Recipes.h"
#include "station/ElementPrefab.h"
#include "station/PreppingPizza.h"
#include "station/StationScripts.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pk::test {

/// Stands in for ServingScript: counts the meals it was asked to start.
struct ServingRecorder : Script {
    int eatingStarted = 0;
    void PlayEatingAnimation() { ++eatingStarted; }
};

inline const ScriptRegistry& servingStandIn() {
    static ScriptRegistry registry = [] {
        ScriptRegistry r;
        r.add<ServingRecorder>("ServingScript")
            .method("PlayEatingAnimation", &ServingRecorder::PlayEatingAnimation);
        return r;
    }();
    return registry;
}

inline constexpr const char* kShape = "heart";

class StationFixture : public EngineFixture {
protected:
    StationFixture()
        : storePath(std::filesystem::temp_directory_path() /
                    ("pk-station-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db")) {
        registerEffectScripts(ScriptRegistry::shared());
        registerInputScripts(ScriptRegistry::shared());
        registerStationScripts(ScriptRegistry::shared());
        std::filesystem::remove(storePath);
        engine.setStore(std::make_unique<ProgressStore>(ProgressStore::open(storePath.string())));
        fresh();
    }
    /// A new station scene, the order placed and the timer running; the first
    /// pizza's guides already heard.
    void fresh() {
        GameManager::resetForTests();
        engine.setScene(std::make_unique<Scene>("ServingScene", engine.clock()));
        build();
        // The order as the restaurant leaves it when the child reaches the station.
        game().pizzaShape = kShape;
        game().pizzaFlavor = "tomato";
        game().timePass = true;
        progress::set(engine.store(), progress::HintShown, 1);
        frames(1);
    }
    ~StationFixture() override {
        engine.setStore(nullptr);
        std::filesystem::remove(storePath);
    }

    static GameManager& game() { return GameManager::Instance(); }
    Utilities& u = Utilities::Instance();
    PreppingPizza& station() { return *scene().find("PreppingPizza").get<PreppingPizza>(); }
    ServingRecorder& serving() {
        return static_cast<ServingRecorder&>(
            *scene().find("ServingScene").getByType("ServingScript"));
    }
    static std::string part(const std::string& p) { return std::string(kShape) + p; }
    static std::string layerOf(std::string_view vegetable) {
        return part(std::string(vegetable) + "Layer");
    }

    /// Runs frames for `s` seconds of game time (and the frame that passes it).
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // --- The finger, in world units ---
    Vec2 px(Vec2 world) { return engine.camera().worldToScreen(world); }
    void tap(Vec2 world) {
        engine.pointer().press(px(world));
        frames(1);
        engine.pointer().release();
        frames(1);
    }
    void press(const std::string& name) {
        Vec3 at = scene().find(name).worldPosition();
        tap({at.x, at.y});
    }

    // --- Reading the station ---
    bool enabled(const std::string& name) { return scene().find(name).button->enabled; }
    float alpha(const std::string& name) { return scene().find(name).sprite->color.a; }
    bool wobbles(const std::string& name) { return scene().find(name).sprite->jelly; }
    bool offered(const std::string& name) {
        return scene().find(name).getByType("mopcDrag") != nullptr;
    }
    bool playing(const std::string& sound) { return scene().find(sound).sound->playing; }
    int pieces(std::string_view vegetable) {
        SceneObject& layer = scene().find(layerOf(vegetable));
        int n = 0;
        for (std::size_t i = 0; i < layer.childCount(); ++i)
            if (!layer.child(i).destroyPending()) ++n;
        return n;
    }

    /// Puts one piece of `vegetable` straight into its container, as a tap would.
    SceneObject& placePiece(std::string_view vegetable) {
        const Vegetable& v = *vegetableNamed(vegetable);
        SceneObject& piece =
            scene().create(std::string(vegetable) + "Piece", &scene().find(layerOf(vegetable)));
        piece.setTag(std::string(v.tag));
        piece.sprite = Sprite{};
        piece.sprite->order = 7;
        return piece;
    }

    /// The station as the end of the cheese step leaves it.
    void atVegetableStep() {
        u.changeScale(part("KetchupLayer"), 1, 1);
        station().cheeseIconFunction();
        seconds(1.1f);
    }

    std::filesystem::path storePath;
    TestClips clips{engine,
                    {"correct_s", "click_s", "guide_t1", "guide_t2", "task_s", "oven_s",
                     "ovenOpen_s", "takeOut_s", "ovenClose_s", "putDown_s"}};

private:
    SceneObject& sprite(const std::string& name, Vec2 at, SceneObject* parent = nullptr,
                        Vec2 size = {1, 1}, int order = 0) {
        SceneObject& o = scene().create(name, parent);
        o.setLocalPosition({at.x, at.y, 0});
        o.sprite = Sprite{};
        o.sprite->size = size;
        o.sprite->order = order;
        return o;
    }
    SceneObject& button(const std::string& name, Vec2 at, const std::string& method,
                        bool on = false) {
        SceneObject& o = sprite(name, at, nullptr, {0.8f, 0.8f}, 40);
        o.box2dHit = Box2DHit{{}, {0.8f, 0.8f}, true};
        o.button = Button{on, &scene().find("PreppingPizza"), method, nullptr};
        return o;
    }
    void sound(const std::string& name) {
        SceneObject& o = scene().create(name);
        o.sound = SoundSource{};
        o.sound->clip = name;
    }

    void build() {
        Scene& s = scene();
        SceneObject& cam = s.create("sceneCamera");
        cam.camera = Camera{};
        cam.setLocalPosition({0, 0, -10});

        SceneObject& prep = s.create("PreppingPizza");
        PreppingPizza& script = prep.add<PreppingPizza>();
        s.create("ServingScene").attach(servingStandIn().find("ServingScript")->create());

        script.overlay = &sprite("overlay", {0, 0}, nullptr, {12.8f, 7.2f}, 90);
        script.overlay->setActive(false);
        SceneObject& text = s.create("preIndText");
        text.ui = true;
        text.uiText = UiText{};
        text.setActive(false);
        script.preIndText = &text;

        // The plate with the one pizza this fixture needs.
        SceneObject& plate = sprite("woodenPlate", {0, 0}, nullptr, {4, 4}, 2);
        SceneObject& pizza = sprite(part("Pizza"), {0, 0}, &plate, {3, 3}, 3);
        pizza.polygonHit =
            PolygonHit{{}, {{-1.5f, -1.5f}, {1.5f, -1.5f}, {1.5f, 1.5f}, {-1.5f, 1.5f}}, true};
        sprite(part("SideLayer"), {0, 0}, &pizza, {3, 3}, 15);
        SceneObject& ketchup = sprite(part("KetchupLayer"), {0, 0}, &pizza, {3, 3}, 4);
        ketchup.setLocalScale({0, 0, 0});
        ketchup.sprite->color.a = 0.5f;
        sprite(part("CheeseLayer"), {0, 0}, &pizza, {3, 3}, 5).sprite->visible = false;
        sprite(part("MeltCheeseLayer"), {0, 0}, &pizza, {3, 3}, 5).sprite->visible = false;
        for (const Vegetable& v : vegetables())
            s.create(layerOf(v.name), &pizza); // containers: no picture of their own

        // Templates wait switched off, as in the scene file.
        SceneObject& templates = s.create("pieceTemplates");
        auto& dispenser = pizza.add<ElementPrefab>();
        dispenser.enabled = false;
        SceneObject* ElementPrefab::*slots[] = {
            &ElementPrefab::pepperoniPrefab, &ElementPrefab::tomatoPrefab,
            &ElementPrefab::onionPrefab,     &ElementPrefab::mushroomPrefab,
            &ElementPrefab::olivePrefab,     &ElementPrefab::capsicumPrefab};
        for (std::size_t i = 0; i < kVegetableCount; ++i) {
            const Vegetable& v = vegetables()[i];
            SceneObject& t =
                sprite(std::string(v.name) + "Piece", {0, 0}, &templates, {0.4f, 0.4f}, 6);
            t.setTag(std::string(v.tag));
            dispenser.*slots[i] = &t;
        }
        templates.setActive(false);

        sprite("prepRect", {0, 0}, nullptr, {3, 3}, 30);
        sprite("referencePopUp", {0, 6});
        // Icons down the left, the station's buttons down the right.
        button("ketchupIcon", {-5.5f, 3}, "ketchupIconFunction");
        button("cheeseIcon", {-5.5f, 2}, "cheeseIconFunction");
        float y = 1;
        for (const Vegetable& v : vegetables()) {
            std::string method = std::string(v.icon).substr(0, v.icon.size() - 4) + "IconFunction";
            button(std::string(v.icon), {-5.5f, y}, method);
            y -= 1;
        }
        button("hintBtn", {5.5f, 3}, "HintFunction", true);
        button("donePreparingBtn", {5.5f, 2}, "DonePreparingFunction", true);
        button("resetPreparationBtn", {5.5f, 1}, "ResetPreparationFunction", true);
        button("refCloseBtn", {5.5f, -3}, "CloseRefPopUpFunction", true);

        // The oven side of the restaurant.
        for (const char* o :
             {"ovenClose", "ovenTopLayer1", "ovenTopLayer2", "ovenOpen", "ovenBotLayer"})
            sprite(o, {-4, -2}).sprite->visible = std::string(o) == "ovenClose";
        sprite("circle", {-3, 2}).setLocalScale({0, 0, 0});
        s.create("timer").textMesh = TextMesh{};
        sprite("timeMeterBg", {0, 3}).setLocalScale({0, 0, 0});
        sprite("eatingRect", {4, -2}, nullptr, {1.5f, 1.5f});
        sprite("eatingInd", {4, -2}).sprite->visible = false;

        for (const char* n :
             {"correct_s", "click_s", "guide_t1", "guide_t2", "task_s", "oven_s", "ovenOpen_s",
              "takeOut_s", "ovenClose_s", "putDown_s", "mouseDown_s", "mouseUp_s", "rolling_s"})
            sound(n);
        for (int i = 1; i <= 7; ++i)
            sound("tts" + std::to_string(i));
        s.create("task_p").particles = ParticleEmitter{};
    }
};

} // namespace pk::test
