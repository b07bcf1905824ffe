/*
 * Checks the facade where it works on an object the caller already holds, calls a script's method
 * by name, or is attached to another engine. Oven is a small script whose registered methods
 * record their argument or throw, so the tests can see what callScript passed on and what became
 * of a failure. The remaining tests cover names shared by two objects, switched-off objects and
 * the two kinds of text.
 */
#include "CoreFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace pk {
namespace {

using test::CoreFixture;

// A scene script with steps, the way the kitchen and the station have theirs.
struct Oven : Script {
    std::vector<std::string> baked;
    // A null argument is recorded as "nothing", so a call without an object shows up in the list
    // too.
    void Bake(SceneObject* what) { baked.push_back(what ? what->name() : "nothing"); }
    void Burn() { throw std::runtime_error("too hot"); }
};

const ScriptRegistry& ovens() {
    // Built once, on first use, and kept apart from the shared registry, so Oven is known only to
    // tests that ask for it here.
    static ScriptRegistry r = [] {
        ScriptRegistry reg;
        reg.add<Oven>("Oven").method("Bake", &Oven::Bake).method("Burn", &Oven::Burn);
        return reg;
    }();
    return r;
}

class FacadeObjects : public CoreFixture {
protected:
    // Each call creates another object named "oven", so a test calls this once and keeps the
    // reference if it needs the script.
    Oven& oven() {
        SceneObject& o = scene().create("oven");
        o.attach(ovens().find("Oven")->create());
        return *o.get<Oven>();
    }
};

// Two panels' icons share a name; a script holding the second must reach the
// second, where a lookup by name would take the first.
TEST_F(FacadeObjects, AHeldObjectIsActedOnEvenWhenAnotherSharesItsName) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> call;
        // Looks at the one property its call changes; it must hold for the second icon and must
        // not hold for the first.
        std::function<bool(const SceneObject&)> changed;
    };
    const std::vector<Case> cases{
        {"hide", [&](SceneObject& o) { u.SpriteEnableDisable(o, false); },
         [](const SceneObject& o) { return !o.sprite->visible; }},
        {"order", [&](SceneObject& o) { u.changeSpriteOrder(o, 61); },
         [](const SceneObject& o) { return o.sprite->order == 61; }},
        {"jelly", [&](SceneObject& o) { u.jellyEnableDisable(o, true); },
         [](const SceneObject& o) { return o.sprite->jelly; }},
        {"park", [&](SceneObject& o) { u.changeScaleToZero(o); },
         [](const SceneObject& o) { return o.localScale().x == 0; }},
        {"turn", [&](SceneObject& o) { u.changeRotation(o, 0, 0, 90); },
         [](const SceneObject& o) { return std::abs(o.localEuler().z - 90) < 1e-3f; }},
        {"move", [&](SceneObject& o) { u.changePosition(o, 2, 3); },
         [](const SceneObject& o) { return o.localPosition().y == 3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh scene for each case, as icons left from the case before would share the name and
        // could hide a mistake.
        engine.setScene(std::make_unique<Scene>("Fixture", engine.clock()));
        SceneObject& left = scene().create("leftPanel");
        SceneObject& right = scene().create("rightPanel");
        SceneObject& first = sprite("icon");
        first.setParent(&left);
        SceneObject& second = sprite("icon");
        second.setParent(&right);
        c.call(second);
        EXPECT_TRUE(c.changed(second));
        EXPECT_FALSE(c.changed(first));
    }
}

TEST_F(FacadeObjects, JellyByNameAndByObjectIsOneSwitch) {
    SceneObject& icon = sprite("cheeseIcon");
    u.jellyEnableDisable("cheeseIcon", true);
    EXPECT_TRUE(icon.sprite->jelly);
    u.jellyEnableDisable(icon, false);
    EXPECT_FALSE(icon.sprite->jelly);
    // Created without a sprite, so the by-name form has nothing to switch and must say so.
    scene().create("bare");
    EXPECT_THROW(u.jellyEnableDisable("bare", true), MissingPartError);
}

TEST_F(FacadeObjects, CallScriptPassesItsArgumentAndAFailingStepIsReportedAsItsOwn) {
    Oven& o = oven();
    SceneObject& dough = sprite("dough");
    u.callScript("oven", "Oven", "Bake", &dough);
    // With the argument left out Bake still runs and receives null, hence "nothing" in the list.
    u.callScript("oven", "Oven", "Bake");
    EXPECT_EQ(o.baked, (std::vector<std::string>{"dough", "nothing"}));

    u.callScript("oven", "Oven", "Burn"); // returns: the caller's own work goes on
    EXPECT_TRUE(logs.has("error in Oven.Burn: too hot"));
}

TEST_F(FacadeObjects, CallScriptNamesWhatIsMissing) {
    oven();
    struct Case {
        const char* name;
        const char* type;
        const char* method;
        const char* message;
    };
    // The object exists in both cases: first its script lacks the method, then the object lacks
    // the script. The message names the innermost thing that was not found.
    const Case cases[] = {
        {"oven", "Oven", "Bak", "'oven' has no method 'Bak' on its Oven script"},
        {"oven", "Grill", "Bake", "'oven' has no Grill script"},
    };
    for (const Case& c : cases) {
        try {
            u.callScript(c.name, c.type, c.method);
            ADD_FAILURE() << c.message << ": no error";
        } catch (const MissingPartError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    // A missing object is a different error from a missing script or method on an object that
    // exists.
    EXPECT_THROW(u.callScript("grill", "Oven", "Bake"), LookupError);
}

// The facade acts on the engine it was handed; a second engine handed over for
// a while gives the first back when its attachment ends.
TEST_F(FacadeObjects, TheFacadeActsOnTheEngineItWasHandedUntilTheAttachmentEnds) {
    sprite("flourInd");
    {
        Engine other("tests/data", ScriptRegistry::shared());
        other.setScene(std::make_unique<Scene>("Other", other.clock()));
        // Declared after the engine it points to, so at the closing brace the attachment ends
        // first and the engine goes after it.
        Utilities::Attachment attached(other);
        EXPECT_EQ(&u.scene(), &other.scene());
        EXPECT_THROW(u.find("flourInd"), LookupError);
    }
    // Compares addresses: the first engine's own scene must be back, not one that merely looks
    // like it.
    EXPECT_EQ(&u.scene(), &scene());
    EXPECT_EQ(&u.find("flourInd"), &scene().find("flourInd"));
}

TEST_F(FacadeObjects, AnyNamedFindsASwitchedOffObjectAndSetAnyTextFillsEitherKindOfText) {
    SceneObject& bar = sprite("timerImg");
    // Ordinary lookup skips switched-off objects; anyNamed must still return this one, and throw
    // only when no object has the name.
    bar.setActive(false);
    EXPECT_EQ(&u.anyNamed("timerImg"), &bar);
    EXPECT_THROW(u.anyNamed("nobody"), std::runtime_error);

    SceneObject& label = scene().create("coinCountText");
    label.uiText = UiText{};
    // The same call fills a UiText here and a TextMesh below, depending on which of them the
    // object has.
    u.setAnyText("coinCountText", "12");
    EXPECT_EQ(label.uiText->text, "12");
    SceneObject& mesh = scene().create("levelNumber");
    mesh.textMesh = TextMesh{};
    u.setAnyText("levelNumber", "3");
    EXPECT_EQ(mesh.textMesh->text, "3");
}

} // namespace
} // namespace pk
