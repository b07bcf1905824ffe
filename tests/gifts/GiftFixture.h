/*
 * Builds a complete gift room in code, backed by a real store file, and gives tests short verbs to
 * play through it. The constructor sets up the store, the script registry and the shared
 * singletons before the first room is built; visit() then swaps in a new scene while the store
 * stays, which is how progress carries from one visit to the next. Tests act through press(),
 * buy() and closeDisplay(), let game time pass with run(), and read the result back from the scene
 * objects. References into a scene end with the next visit().
 */
#pragma once
// A small gift room built in code: "GiftScene" with its GiftScript, six chests
// with their opened box, lid and per-toy pictures, three toys, the big chest,
// the overlays, the prompt, the buttons, the sounds, the rewarded-video holder,
// a progress store of its own and, when asked for, the toy shelf.

#include "../engine/Fixture.h"

#include "ads/RewardedVideoScript.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "engine/platform/Random.h"
#include "engine/store/ProgressStore.h"
#include "gifts/GiftScript.h"
#include "gifts/GiftScripts.h"
#include "gifts/ToyShelf.h"
#include "gifts/ToysBehaviour.h"
#include "gifts/TreasureScript.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace pk::test {

class GiftFixture : public EngineFixture {
protected:
    // Number of toys that can be won here. The shelf is built with toys::kKinds places instead, so
    // it can have places that no chest in this room fills.
    static constexpr int kToys = 3;

    // The process id and the test name go into the file name, so test processes running side by
    // side do not write to the same store.
    GiftFixture()
        : storePath(std::filesystem::temp_directory_path() /
                    ("pk-gifts-" + std::to_string(::getpid()) + "-" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".db")) {
        // A file left by an earlier run with the same process id would bring its coins and counts
        // along, so it goes before the store is opened.
        std::filesystem::remove(storePath);
        engine.setStore(std::make_unique<ProgressStore>(ProgressStore::open(storePath.string())));
        registerGiftScripts(ScriptRegistry::shared());
        // The manager and the random generator are shared by the whole process. Resetting one and
        // seeding the other keeps a test from depending on those that ran before it.
        GameManager::resetForTests();
        Random::shared().seed(3);
        build();
    }
    ~GiftFixture() override {
        // The engine lets go of the store first, so the file is no longer in use when it is
        // deleted.
        engine.setStore(nullptr);
        std::filesystem::remove(storePath);
    }

    GameManager& gm() { return GameManager::Instance(); }
    GiftScript& gifts() { return *scene().find("GiftScene").get<GiftScript>(); }
    // Goes through findAll() because tests also look up objects that are switched off, such as the
    // overlays. The name must exist: front() is taken without a check for an empty result.
    SceneObject& find(const std::string& name) { return *scene().findAll(name).front(); }
    bool shown(const std::string& name) { return find(name).sprite->visible; }
    bool enabled(const std::string& name) { return find(name).button->enabled; }
    bool playing(const std::string& name) { return find(name).sound->playing; }
    std::string coinText() { return find("coinCount").textMesh->text; }
    std::string chest(int i) { return "chest" + std::to_string(i); }

    /// Runs frames for `seconds` of game time (at 1/60 s a frame).
    void run(float seconds) { frames(static_cast<int>(std::ceil(seconds * 60 - 1e-3f))); }

    /// The rooms built from here on have the toy shelf (one place per toy kind).
    bool withShelf = false;
    // Needs a room built with withShelf set. The constructor has already built one without it, so
    // a test sets the flag and then calls visit().
    ToyShelf& shelf() { return *scene().find("toyShelf").get<ToyShelf>(); }

    /// A fresh visit with `coins` stored, up to the moment the chests can be pressed.
    void visit(int coins) {
        // The coins are stored before the new room exists, so its script finds them when it
        // starts.
        progress::set(engine.store(), progress::TotalCoins, coins);
        engine.setScene(std::make_unique<Scene>("Fixture", engine.clock()));
        build();
        // The chests wait one second; the extra 0.05 s makes it 63 frames, safely past that
        // moment.
        run(1.05f);
    }
    // Calls the handler directly, so a press gets through even when the chest's button is
    // disabled. Tests check the button state separately.
    void press(int i) { gifts().OnTreasurePress(&find(chest(i))); }
    /// Buys chest `i` and waits until its toy is out and pressable.
    void buy(int i) {
        press(i);
        // The first 0.5 + 0.4 s bring on the close button, the next 0.25 + 0.3 s bring out the
        // toy, and 0.05 s is margin: 1.5 s, or 90 frames.
        run(0.5f + 0.4f + 0.25f + 0.3f + 0.05f);
    }
    void closeDisplay() {
        gifts().CloseGiftPrompt();
        run(0.1f + 1 + 0.05f);
    }
    // Reaches the children of "sounds" and nothing else; the big chest and the toys carry sound
    // sources of their own.
    void silenceAll() {
        for (SceneObject* o : scene().findAll("sounds"))
            for (std::size_t i = 0; i < o->childCount(); ++i)
                o->child(i).sound->playing = false;
    }

    std::filesystem::path storePath;

private:
    SceneObject& make(const std::string& name, SceneObject* parent = nullptr) {
        return scene().create(name, parent);
    }
    void sound(const std::string& name, SceneObject* parent) {
        make(name, parent).sound = SoundSource{};
        scene().find(name).sound->clip = name;
    }
    SceneObject& sprite(const std::string& name, SceneObject* parent = nullptr,
                        bool visible = true) {
        SceneObject& o = make(name, parent);
        o.sprite = Sprite{};
        o.sprite->visible = visible;
        return o;
    }
    // The target is looked up by name, so "GiftScene" has to exist before the first button is
    // made. Buttons start disabled unless `on` is given.
    SceneObject& button(const std::string& name, const std::string& method, bool on = false) {
        SceneObject& o = sprite(name);
        o.button = Button{on, &scene().find("GiftScene"), method, nullptr};
        o.box2dHit = Box2DHit{};
        return o;
    }

    void build() {
        SceneObject& root = make("GiftScene");
        // The script is added before the objects it works with. That holds because no frame runs
        // inside build(), so its fields are filled before its first update.
        GiftScript& g = root.add<GiftScript>();
        make("adObject").add<RewardedVideoScript>().adUnitId = "test-rewarded";
        make("task_p").particles = ParticleEmitter{};
        SceneObject& sounds = make("sounds");
        for (const char* s : {"task_s", "celebration_s", "tada", "wrong_s"})
            sound(s, &sounds);
        for (int i = 1; i <= 7; ++i)
            sound("tts" + std::to_string(i), &sounds);

        make("coinCount").textMesh = TextMesh{};
        for (const char* b : {"menuBtn", "levelBtn"})
            button(b, b == std::string("menuBtn") ? "MenuFunction" : "LevelFunction");
        button("ExtraCoinsBtn", "AddThirtyCoins", true);
        button("closeBtn", "CloseGiftPrompt").sprite->visible = false;
        SceneObject& prompt = sprite("CoinsPrompt");
        // The prompt is put away by a scale of zero, not by its visible flag, so tests read its
        // scale: 0 is closed, 1 is open.
        prompt.setLocalScale({0, 0, 0});
        SceneObject& ok = button("okBtn", "ClosePrompt");
        ok.setParent(&prompt, false);
        sprite("celebration", nullptr, false);

        for (int i = 1; i <= GiftScript::kChestCount; ++i) {
            SceneObject& c = sprite(chest(i));
            // The chest passes itself as the argument, which lets one handler serve all of them.
            c.button = Button{false, &root, "OnTreasurePress", &c};
            c.boxHit = BoxHit{};
            SceneObject& opened = sprite("openChest" + std::to_string(i), &c, false);
            sprite("openLid" + std::to_string(i), &opened, false);
            // Named chest first, then toy: "2_toy3" is the picture of toy 3 in chest 2.
            for (int k = 1; k <= kToys; ++k)
                sprite(std::to_string(i) + "_toy" + std::to_string(k), &c, false);
            make("price" + std::to_string(i), &c); // put away once the chest is opened
        }

        SceneObject& big = make("treasureChest");
        // x = 8 is where the big chest is parked; a purchase brings it to 0 and closing the
        // display sends it back.
        big.setLocalPosition({8, 0, 0});
        big.animator = Animator{};
        big.animator->parameters["isClose"] = true;
        big.sound = SoundSource{};
        TreasureScript& t = big.add<TreasureScript>();
        t.openingSound = "open_clip";
        t.closingSound = "close_clip";
        sprite("treasureFront", &big, false);

        for (int k = 1; k <= kToys; ++k) {
            SceneObject& toy = sprite("toy" + std::to_string(k), nullptr, false);
            // The pose inside the chest. A toy that has come out stands at y 0.75 with scale 0.6,
            // and closing returns it to these values.
            toy.setLocalPosition({-0.3f, -0.73f, 0});
            toy.setLocalScale({0.3f, 0.3f, 0.3f});
            toy.box2dHit = Box2DHit{{}, {1, 1}, false};
            toy.sound = SoundSource{};
            toy.add<ToysBehaviour>().enabled = false;
            // Pushed in order, so toys[k - 1] is "toy" + k, in step with randomGift, which counts
            // from 1.
            g.toys.push_back(&toy);
        }
        g.blackOverlay = &sprite("blackOverlay");
        g.blackOverlay->setActive(false);
        g.blurOverlay = &sprite("blurOverlay");
        g.blurOverlay->setActive(false);
        g.chest = &big;
        if (withShelf) g.toyShelf = &buildShelf();
    }

    SceneObject& buildShelf() {
        SceneObject& shelf = make("toyShelf");
        shelf.add<ToyShelf>();
        for (int k = 1; k <= toys::kKinds; ++k) {
            SceneObject& place = make("shelfPlace" + std::to_string(k), &shelf);
            sprite(ToyShelf::spotName(k), &place);
            // The toy starts hidden over a visible empty spot, the state for a count of zero.
            SceneObject& toy = sprite(ToyShelf::toyName(k), &place, false);
            toy.setLocalScale({0.36f, 0.36f, 1});
            toy.box2dHit = Box2DHit{{}, {1, 1}, false};
            toy.sound = SoundSource{};
            toy.button = Button{false, &shelf, "PressToy", &toy};
            SceneObject& badge = sprite(ToyShelf::badgeName(k), &place);
            badge.setActive(false);
            // The count hangs under the badge, so switching the badge off takes the text with it.
            make(ToyShelf::countName(k), &badge).textMesh = TextMesh{};
        }
        return shelf;
    }
};

} // namespace pk::test
