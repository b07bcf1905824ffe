/*
 * Checks which addresses openUrl accepts, what it logs and whom it tells. An accepted address
 * returns true, is logged as opened and reaches the listeners; a refused one returns false, leaves
 * only a log line and reaches nobody. The fixture turns real opening off and registers its own
 * listener before each test, then undoes both afterwards.
 */
#include "../Fixture.h"

#include "engine/platform/OpenUrl.h"

#include <vector>

namespace pk {
namespace {

using test::LogRecorder;

// Records instead of launching a browser, and hears every address the game asks for.
class OpenUrlTest : public ::testing::Test {
protected:
    OpenUrlTest() {
        setUrlOpeningEnabled(false);
        // The listener captures this, so it must be removed before the fixture goes away.
        m_handle = addUrlListener([this](std::string_view url) { asked.emplace_back(url); });
    }
    ~OpenUrlTest() override {
        removeUrlListener(m_handle);
        // The switch outlives the fixture, so it is turned back on for whatever runs next.
        setUrlOpeningEnabled(true);
    }
    LogRecorder logs;
    std::vector<std::string> asked;

private:
    int m_handle;
};

TEST_F(OpenUrlTest, OnlyPlainHttpAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opens;
    };
    // The entry with an embedded zero passes its length, 25, because a plain literal would end at
    // the zero and leave an acceptable address.
    const Case cases[] = {
        {"https://play.google.com/store/apps/details?id=com.studio.pizzakitchen", true},
        {"http://www.example.com/pizza-kitchen/privacy", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"https://example.com:8080/a%20b#top", true},
        {"", false},
        {"example.com", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"ftp://example.com", false},
        {" https://example.com", false}, // leading space
        {"https ://example.com", false},
        {"https:/example.com", false},
        {"https://", false}, // no host
        {"https:///path", false},
        {"https://?q", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"https://example.com/\r\nSet-Cookie: x", false},
        {"https://example.com/\t", false},
        {"https://example.com/\x7f", false},
        {std::string("https://example.com/\0evil", 25), false},
        {"https://ex\xc2\x85mple.com", false}, // a control character in UTF-8 (NEL)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.url + "'");
        asked.clear();
        // Cleared for each case so that the count of one line below belongs to this call alone.
        logs.lines.clear();
        EXPECT_EQ(openUrl(c.url), c.opens);
        ASSERT_EQ(logs.lines.size(), 1u);
        if (c.opens) {
            EXPECT_EQ(logs.lines[0], "opened " + c.url);
            // Listeners get the text exactly as passed in, with capitals and escapes untouched.
            EXPECT_EQ(asked, std::vector<std::string>{c.url});
        } else {
            EXPECT_TRUE(asked.empty());
            EXPECT_NE(logs.lines[0].find("refused"), std::string::npos);
            // The refused text cannot break the log into lines of its own making.
            EXPECT_EQ(logs.lines[0].find_first_of(std::string("\r\n\0", 3)), std::string::npos);
        }
    }
}

TEST_F(OpenUrlTest, RemovedListenerHearsNoMore) {
    std::vector<std::string> second;
    const int handle = addUrlListener([&](std::string_view url) { second.emplace_back(url); });
    EXPECT_TRUE(openUrl("https://example.com/one"));
    // The listener writes to a local vector, so it must be gone before the test returns. The
    // fixture's own listener stays and hears both addresses.
    removeUrlListener(handle);
    EXPECT_TRUE(openUrl("https://example.com/two"));
    EXPECT_EQ(second, std::vector<std::string>{"https://example.com/one"});
    EXPECT_EQ(asked,
              (std::vector<std::string>{"https://example.com/one", "https://example.com/two"}));
}

TEST_F(OpenUrlTest, ListenerMayRemoveItselfWhileBeingCalled) {
    int calls = 0;
    // Declared before the listener and captured by reference, because the handle is known only
    // once addUrlListener has returned.
    int handle = 0;
    handle = addUrlListener([&](std::string_view) {
        ++calls;
        removeUrlListener(handle);
    });
    // The listener list shrinks during this call, so openUrl has to cope with a change while it is
    // notifying.
    openUrl("https://example.com/a");
    openUrl("https://example.com/b");
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace pk
