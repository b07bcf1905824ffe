// The cases of one process must not see each other's script types: the first case
// registers a type the second one then looks for. Run in one process (as the whole
// unit-tests binary is run once in the suite), the second fails if registrations
// leak from case to case.

#include "engine/scene/Script.h"
#include "engine/scene/ScriptRegistry.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

struct LeftBehind : Script {};

TEST(FreshRegistry, ACaseRegistersAStandIn) {
    ScriptRegistry::shared().add<LeftBehind>("mopcDrag");
    EXPECT_NE(ScriptRegistry::shared().find("mopcDrag"), nullptr);
}

TEST(FreshRegistry, TheNextCaseStartsWithoutIt) {
    EXPECT_EQ(ScriptRegistry::shared().find("mopcDrag"), nullptr);
    EXPECT_TRUE(ScriptRegistry::shared().names().empty());
}

TEST(FreshRegistry, AnOverrideAnswersForSharedWhileItLivesOnly) {
    ScriptRegistry& outer = ScriptRegistry::shared();
    ScriptRegistry own;
    {
        ScriptRegistry::Override scope(own);
        EXPECT_EQ(&ScriptRegistry::shared(), &own);
    }
    EXPECT_EQ(&ScriptRegistry::shared(), &outer);
}

} // namespace
} // namespace pk
