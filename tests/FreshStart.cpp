// Every test case starts from the same state whichever cases ran before it in the
// same process: a script registry of its own and the game's generator at one
// seed. Run one process per case or all cases in one, the results are the same.

#include "engine/platform/Random.h"
#include "engine/scene/ScriptRegistry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

class FreshStart : public ::testing::EmptyTestEventListener {
    // Called before the case's fixture is made and after it is gone.
    void OnTestStart(const ::testing::TestInfo&) override {
        m_registry = std::make_unique<pk::ScriptRegistry>();
        m_override.emplace(*m_registry);
        pk::Random::shared().seed(20261223);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        m_override.reset();
        m_registry.reset();
    }
    std::unique_ptr<pk::ScriptRegistry> m_registry;
    std::optional<pk::ScriptRegistry::Override> m_override;
};

const bool installed = [] {
    // The listener list owns what it is given.
    ::testing::UnitTest::GetInstance()->listeners().Append(
        std::make_unique<FreshStart>().release());
    return true;
}();

} // namespace
