/*
 * Builds the serving scene by object name, opens a level in it and steps game time, so that a test
 * can call the serving script's methods and read the results from the scene, the game manager and
 * the progress store. The constructor opens the store and resets the game manager before the
 * objects are built. A test then calls openLevel(), closeCardAndWaitForOrder() and handOver() in
 * that order, since the later steps need the card closed and an order drawn. The time helpers
 * derive their waits from the script's current bite counter, so they hold only once that order
 * exists.
 */
#pragma once
// A small restaurant built in code: "ServingScene" with its ServingScript, the
// three customers and their bubbles, the plate with the four pizza trees and
// their reference twins, the bites, the station's panels and buttons, the
// patience meter, the coin pile, the cards, the mascot, the sounds and a
// progress store of its own. Stand-ins take the station's component types.

#include "../engine/Fixture.h"

#include "core/GameManager.h"
#include "core/Progress.h"
#include "core/Utilities.h"
#include "engine/platform/Random.h"
#include "engine/store/ProgressStore.h"
#include "restaurant/RestaurantReset.h"
#include "restaurant/RestaurantScripts.h"
#include "restaurant/ServingScript.h"
#include "restaurant/TimeScript.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace pk::test {

/// The station's components, by type name only: the reset switches the
/// dispenser off and takes the drag and the pulse away.
struct StationStandIn : Script {};

// The registry is a function-local static, filled on the first call and shared afterwards. The
// three names lead to one and the same empty class, so an object can be asked for a component by
// type name without the station's code being run.
inline const ScriptRegistry& stationStandIns() {
    static ScriptRegistry registry = [] {
        ScriptRegistry r;
        for (const char* name : {"ElementPrefab", "mopcDrag", "ScalingEffect"})
            r.add<StationStandIn>(name);
        return r;
    }();
    return registry;
}

// These words serve as tags and as parts of object names: "cat", "heart" and "tomato" give the
// bubble's group "cat_heart" and its picture "cat_heart_tomato". A changed word changes the names
// that the tests look up.
inline const std::vector<std::string> kShapes{"circle", "kitty", "heart", "star"};
inline const std::vector<std::string> kFlavours{"tomato", "mushroom", "capsicum"};
inline const std::vector<std::string> kCustomers{"cat", "dog", "raccoon"};

class RestaurantFixture : public EngineFixture {
protected:
    // The process id and the test's name go into the file name, so tests running at the same time
    // in separate processes do not share a record.
    RestaurantFixture()
        : storePath(std::filesystem::temp_directory_path() /
                    ("pk-restaurant-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db")) {
        // A file left by an earlier run with the same process id would bring its coins and levels
        // into this test.
        std::filesystem::remove(storePath);
        engine.setStore(std::make_unique<ProgressStore>(ProgressStore::open(storePath.string())));
        registerRestaurantScripts(ScriptRegistry::shared());
        GameManager::resetForTests();
        // A fixed seed makes the drawn customers, shapes and flavours the same in each run of a
        // test.
        Random::shared().seed(7);
        build();
    }
    ~RestaurantFixture() override {
        // The engine lets go of the store first, so that the file is no longer in use when it is
        // deleted.
        engine.setStore(nullptr);
        std::filesystem::remove(storePath);
    }

    GameManager& gm() { return GameManager::Instance(); }
    Utilities& u = Utilities::Instance();
    ServingScript& serving() { return *scene().find("ServingScene").get<ServingScript>(); }
    // The bar sits under a meter that build() switches off, so it is looked up with findAll. The
    // result is used unchecked: the object must exist.
    TimeScript& timer() { return *scene().findAll("timerImg").front()->get<TimeScript>(); }
    SceneObject& any(const std::string& name) { return *scene().findAll(name).front(); }

    /// Runs frames for `seconds` of game time (at 1/60 s a frame).
    void run(float seconds) { frames(static_cast<int>(std::ceil(seconds * 60 - 1e-3f))); }

    // Reading with at() instead of [] keeps a misspelt parameter from being added and passing as
    // false.
    bool animatorBool(const std::string& name, const std::string& parameter) {
        return scene().find(name).animator->parameters.at(parameter);
    }
    int shownBites() {
        int n = 0;
        SceneObject& masks = scene().find("depthMask");
        for (std::size_t i = 0; i < masks.childCount(); ++i)
            n += masks.child(i).sprite->visible ? 1 : 0;
        return n;
    }
    bool coinsOnCounter() { return scene().find("coinsBtn").button->enabled; }

    /// The level's targets, then the scene's first frame (the target card is on its way).
    void openLevel(int level, int customers, int coins, bool rated = true) {
        // The targets must be in place before the frame below, which is the first one the scene's
        // scripts run in.
        gm().levelNo = level;
        gm().customerNo = customers;
        gm().coinNo = coins;
        if (rated)
            progress::set(engine.store(), progress::IsRated, 1); // no rating pop-up in the way
        frames(1);
    }

    /// A new restaurant and a fresh record, for a table's next case (the store stays).
    void rebuild() {
        // The new scene has to be set before build(), which creates its objects through scene().
        // The random numbers are not seeded again, so the next case goes on drawing where the last
        // one stopped.
        engine.setScene(std::make_unique<Scene>("Fixture", engine.clock()));
        GameManager::resetForTests();
        build();
    }

    /// From the card's close button to the bubble of the current customer.
    void closeCardAndWaitForOrder() {
        // The card can be closed only after two seconds. Then come half a second of waiting, three
        // of walking in and one until the bubble, with 0.1 s to spare: 6.7 s in all.
        run(2.1f);
        serving().CloseTargetPrompt();
        run(0.5f + 3 + 1 + 0.1f);
    }

    /// The pizza reaches the customer's mouth with `secondsLeft` of patience.
    void handOver(float secondsLeft) {
        gm().timePass = false;
        // Patience is kept as a share of the full 120 seconds: 60 s left gives 0.5 and 30 s gives
        // 0.25.
        gm().servedTime = secondsLeft / 120;
        serving().PlayEatingAnimation();
    }

    /// Game seconds from the hand-over until the coin pile is on the counter,
    /// and until the walk-out ends, for the current order's pizza.
    float mealLength() {
        // Must be read after the order is drawn. A counter of 9 gives 8 paused bites and 0.5 + 0.3
        // + 4 + 0.5 = 5.3 s; from 11 upwards the pauses stay at 10 and the length at 6.3 s.
        int pausedBites = std::min(serving().depthMaskCounter - 1, 10);
        return 0.5f + 0.3f + pausedBites * 0.5f + 0.5f;
    }
    // The customer sets off 1.6 s after the meal and walks for three seconds, so this lies 4.6 s
    // after mealLength().
    float walkOutEnds() { return mealLength() + 0.5f + 0.6f + 0.5f + 3; }

    std::filesystem::path storePath;

private:
    SceneObject& make(const std::string& name, SceneObject* parent = nullptr,
                      const std::string& tag = "") {
        SceneObject& o = scene().create(name, parent);
        if (!tag.empty()) o.setTag(tag);
        return o;
    }
    SceneObject& sprite(const std::string& name, SceneObject* parent = nullptr,
                        const std::string& tag = "") {
        SceneObject& o = make(name, parent, tag);
        o.sprite = Sprite{};
        return o;
    }
    SceneObject& button(const std::string& name, const std::string& method,
                        SceneObject* parent = nullptr, bool enabled = false) {
        SceneObject& o = sprite(name, parent);
        // The click target is looked up here, so build() has to create "ServingScene" before its
        // first button.
        o.button = Button{enabled, &scene().find("ServingScene"), method, nullptr};
        return o;
    }
    void animator(SceneObject& o, std::initializer_list<const char*> parameters) {
        o.animator = Animator{};
        for (const char* p : parameters)
            o.animator->parameters[p] = false;
    }
    void stationPart(SceneObject& o, const char* type) {
        o.attach(stationStandIns().find(type)->create());
    }

    // An empty result means that the layer belongs to no flavour. build() relies on this to leave
    // such a layer of the reference twin untagged and visible, while the flavour layers start
    // hidden.
    static std::string flavourOfLayer(std::string_view suffix) {
        if (suffix == "TomatoLayer") return "tomato";
        if (suffix == "MushroomLayer") return "mushroom";
        if (suffix == "CapsicumLayer") return "capsicum";
        return "";
    }

    void build() {
        SceneObject& root = make("ServingScene");
        ServingScript& s = root.add<ServingScript>();
        make("sceneCamera").camera = Camera{};
        scene().find("sceneCamera").setLocalPosition({0, 0, -10});

        for (const std::string& c : kCustomers) {
            SceneObject& who = sprite(c);
            who.setLocalPosition({-6.9f, -0.5f, 0});
            animator(who, {"isWalking", "isEating"});
            s.customers.push_back(&who);
            SceneObject& bubble = button(c + "Prompt", "LoadPrepScene");
            bubble.sprite->visible = false;
            // The groups start at scale zero and their flavour pictures hidden, so whatever a test
            // later sees in a bubble was put there by the order.
            for (const std::string& shape : kShapes) {
                SceneObject& group = make(c + "_" + shape, &bubble, shape);
                group.setLocalScale({0, 0, 0});
                for (const std::string& f : kFlavours)
                    sprite(c + "_" + shape + "_" + f, &group, f).sprite->visible = false;
            }
        }
        // The script draws indices into these lists, so they must hold the words used in the
        // object names above.
        s.shapes = kShapes;
        s.flavors = kFlavours;

        SceneObject& plate = sprite("woodenPlate");
        plate.setLocalPosition({-15, 0, 0});
        SceneObject& reference = sprite("referencePopUp");
        reference.setLocalPosition({0, 6, 0});
        for (const std::string& shape : kShapes) {
            SceneObject& base = sprite(shape + "Pizza", &plate, shape);
            base.setLocalScale({0, 0, 0});
            base.polygonHit = PolygonHit{{}, {{-1, -1}, {1, -1}, {0, 1}}, false};
            stationPart(base, "ElementPrefab");
            SceneObject& twin = sprite(shape + "PizzaRef", &reference, shape);
            // The layers' names come from the same table of rows as the reset's, for example
            // "heart" + "TomatoLayer". A row without a twin gets no "Ref" object.
            for (const LayerRow& row : kLayerResets) {
                const std::string layer = shape + std::string(row.suffix);
                sprite(layer, &base);
                if (!row.twin) continue;
                std::string tag = flavourOfLayer(row.suffix);
                sprite(layer + "Ref", &twin, tag).sprite->visible = tag.empty();
            }
        }

        SceneObject& masks = make("depthMask");
        // Twelve masks are needed because the star, the shape with the most bites, uses them all.
        for (int i = 1; i <= 12; ++i)
            sprite("eatMask" + std::to_string(i), &masks).sprite->visible = false;

        for (const char* panel : {"leftPanel", "rightPanel"}) {
            SceneObject& p = sprite(panel);
            for (int i = 0; i < 4; ++i)
                button(std::string(panel) + "Icon" + std::to_string(i), "none", &p);
        }
        for (const char* b : {"hintBtn", "donePreparingBtn", "resetPreparationBtn"})
            button(b, "none");
        sprite("prepRect");
        sprite("eatingInd").sprite->visible = false;

        SceneObject& meter = make("timeMeter");
        SceneObject& bar = make("timerImg", &meter);
        bar.ui = true;
        bar.fillImage = FillImage{};
        bar.add<TimeScript>();
        sprite("timeMeterBg", &meter);
        // The meter is switched off only after its children are made, and the script gets a direct
        // pointer to it. The result cards and the rating pop-up below are handled the same way.
        meter.setActive(false);
        s.timeMeter = &meter;

        SceneObject& pile = button("coinsBtn", "TakeCoins");
        pile.sprite->visible = false;
        button("ExtraCoinsBtn", "AddThirtyCoins", nullptr, true);
        make("coinCountText").uiText = UiText{};
        for (const char* t : {"levelNumber", "customerNumber", "coinNumber"})
            make(t).textMesh = TextMesh{};
        sprite("TargetPrompt").setLocalPosition({0, 6, 0});
        button("closeTargetBtn", "CloseTargetPrompt");

        SceneObject& passed = make("LevelPassedPrompt");
        button("lp_nextBtn", "LoadNextLevel", &passed, true);
        button("lp_replayBtn", "ReloadFunction", &passed, true);
        passed.setActive(false);
        SceneObject& failed = make("LevelFailedPrompt");
        for (const char* t : {"lf_CoinsNotEnough", "lf_TimeOver"})
            make(t, &failed).textMesh = TextMesh{};
        for (const char* p : {"lf_CoinsNotEnoughPicture", "lf_TimeOverPicture"})
            make(p, &failed).sprite = Sprite{};
        failed.setActive(false);
        s.LevelPassedPrompt = &passed;
        s.LevelFailedPrompt = &failed;
        SceneObject& rating = make("ratePopUp");
        rating.setActive(false);
        s.ratingMenu = &rating;

        animator(sprite("Body"), {"isSad", "isFalling", "isExcited1", "isExcited2", "isExcited3"});

        for (const char* name : {"oldSwish", "walk_s", "task_s", "chomp_s", "correct_s", "newSwish",
                                 "coinsCollection_s", "tick_s", "wrong_s", "tada", "drumBeat",
                                 "jado", "tts1", "tts2", "tts3", "tts4", "tts5", "tts6", "tts7"}) {
            make(name).sound = SoundSource{};
            scene().find(name).sound->clip = name;
        }
        for (const char* name : {"task_p", "coins_p", "stars"})
            make(name).particles = ParticleEmitter{};
    }
};

} // namespace pk::test
