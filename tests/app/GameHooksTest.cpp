/*
 * Exercises the text interface that installGameHooks() puts into a HarnessHooks object. Field
 * calls convert between strings and the members of the GameManager singleton, while util() turns a
 * name and a list of strings into a typed operation on the fixture's scene. The tests therefore
 * write through one side and read through the other: text in, object state out, or the reverse.
 * Bad text has to end in an exception and not in a changed value.
 */
#include "app/GameHooks.h"
#include "../core/CoreFixture.h"
#include "app/HarnessHooks.h"
#include "engine/tween/TweenRunner.h"

#include <stdexcept>

namespace pk {
namespace {

using test::CoreFixture;

class GameHooksTest : public CoreFixture {
protected:
    GameHooksTest() { installGameHooks(hooks); }
    HarnessHooks hooks;
};

TEST_F(GameHooksTest, FieldsAreReadAndSetAsTextWhateverTheirType) {
    struct Case {
        const char* field;
        const char* value;
    };
    // Covers whole numbers, a fraction, a truth value, a word and a negative number. The text must
    // come back exactly as given, and 0.25 has an exact binary form, so the float can be compared
    // with == below.
    for (Case c : {Case{"soundCount", "6"}, Case{"servedTime", "0.25"}, Case{"reward", "true"},
                   Case{"pizzaShape", "kitty"}, Case{"prevCustomer", "-1"}}) {
        hooks.setField(c.field, c.value);
        EXPECT_EQ(hooks.getField(c.field), c.value) << c.field;
    }
    EXPECT_EQ(GameManager::Instance().servedTime, 0.25f);
    EXPECT_EQ(hooks.getField("noSuchField"), std::nullopt);
}

TEST_F(GameHooksTest, AValueThatDoesNotFitTheFieldIsRefusedAndLeavesItAlone) {
    GameManager::Instance().levelNo = 4;
    // A lenient parser would read 4 from "4.5" and "4x" and leave the field looking untouched, so
    // the exception is what shows those were refused. The final check on levelNo would reveal a 0
    // stored for "" or "four".
    for (const char* bad : {"4.5", "4x", "", "four"})
        EXPECT_THROW(hooks.setField("levelNo", bad), std::invalid_argument) << bad;
    EXPECT_THROW(hooks.setField("reward", "1"), std::invalid_argument);
    EXPECT_THROW(hooks.setField("servedTime", "nan"), std::invalid_argument);
    EXPECT_THROW(hooks.setField("nosuch", "1"), std::invalid_argument);
    EXPECT_EQ(GameManager::Instance().levelNo, 4);
}

TEST_F(GameHooksTest, DumpListsEveryFieldInDeclaredOrder) {
    auto all = hooks.allFields();
    ASSERT_EQ(all.size(), GameManager::fields().size());
    EXPECT_EQ(all.front(), (std::pair<std::string, std::string>{"Raycast", "0"}));
    EXPECT_EQ(all.back(), (std::pair<std::string, std::string>{"playedSeconds", "0"}));
    // Pins a position in the middle of the list, and a field whose starting value is not 0.
    EXPECT_EQ(all[37], (std::pair<std::string, std::string>{"prevCustomer", "-1"}));
}

TEST_F(GameHooksTest, UtilCallsAnOperationWithTypedArgumentsAndReportsItsResult) {
    SceneObject& o = sprite("knife", {0, 0, 5});
    sprite("board");
    // An operation without a result gives nullopt, not an empty string. It also sets z to 0,
    // although the knife started at z 5.
    EXPECT_EQ(hooks.util("changePosition", {"knife", "1.5", "-2"}), std::nullopt);
    EXPECT_EQ(o.localPosition(), (Vec3{1.5f, -2, 0}));
    EXPECT_EQ(hooks.util("getXPos", {"knife"}), "1.5");
    hooks.util("SpriteEnableDisable", {"knife", "false"});
    EXPECT_EQ(hooks.util("isSpriteEnabled", {"knife"}), "false");
    hooks.util("changeSpriteOrder", {"knife", "12"});
    EXPECT_EQ(hooks.util("spriteOrder", {"knife"}), "12");
    hooks.util("changeParent", {"knife", "board"});
    EXPECT_EQ(hooks.util("getGoChildName", {"board", "0"}), "knife");
    hooks.util("changeScaleOfObject", {"knife", "2", "3"}); // an object given by name
    EXPECT_EQ(o.localScale(), (Vec3{2, 3, 0}));
    // No time is advanced after this call, so the one-second move is still running when it is
    // checked.
    hooks.util("moveWithTime", {"knife", "3", "0", "true", "1", "linear", "none"});
    EXPECT_TRUE(scene().tweens().running(o, TweenKind::Move));
}

TEST_F(GameHooksTest, UtilRefusesUnknownOperationsAndUnfitArgumentsAndPassesLookupErrorsOn) {
    sprite("knife");
    EXPECT_THROW(hooks.util("teleport", {"knife"}), std::invalid_argument);
    // Uses try and catch in place of EXPECT_THROW because the wording matters here: it names the
    // operation, its argument kinds and the count received.
    try {
        hooks.util("changePosition", {"knife", "1"});
        ADD_FAILURE() << "wrong count accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "changePosition takes 3 arguments (name, number, number), got 2");
    }
    EXPECT_THROW(hooks.util("changeSpriteOrder", {"knife", "1.5"}), std::invalid_argument);
    EXPECT_THROW(hooks.util("SpriteEnableDisable", {"knife", "yes"}), std::invalid_argument);
    // The arguments fit the operation, so the error comes from looking up an object that was not
    // created, and its own type must reach the caller.
    EXPECT_THROW(hooks.util("getXPos", {"spoon"}), LookupError);
}

} // namespace
} // namespace pk
