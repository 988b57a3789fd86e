// Analytics events in the log file and links: the event of a level start from the selector,
// the platform name, nothing in the kids edition, and links that open only when configured.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "services/AnalyticsLog.h"
#include "services/ClassLinks.h"
#include "services/SystemBrowser.h"

namespace {

// Follows calls on ClassLinks to their two outlets: events, read back from the analytics log file,
// and addresses, caught by a replaced Opener so that no browser starts. Addresses come from Prefs
// under LINK_ keys; the edition and the platform come from static flags, which a test sets before
// the call they should affect. The last test needs none of this and checks the address filter
// alone.
class LinksAnalyticsTest : public menus_test::MenuWorld {
protected:
    void SetUp() override {
        MenuWorld::SetUp();
        ClassLinks::Opener = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        // The lambda holds a pointer to this fixture, so it must be replaced before the fixture is
        // destroyed.
        ClassLinks::Opener = SystemBrowser::open;
        MenuWorld::TearDown();
    }
    std::vector<std::string> analyticsLines() const {
        std::vector<std::string> lines;
        std::ifstream in(AnalyticsLog::filePath());
        // A log file that doesn't exist gives an empty list, just as an empty one does.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::vector<std::string> opened;
};

TEST_F(LinksAnalyticsTest, LevelStartFromTheSelectorNamesLevelPlaceAndPlatform) {
    ClassFlags::IsKids = false;
    ClassLinks::Analytic_CkickStartLevel_SELECTOR(12);
    // The platform is read when an event is sent: the event above already stands as ANDROID, and
    // only the next one becomes IOS.
    ClassLinks::IsIPhonePlayer = true;
    ClassLinks::Analytic_CkickWardrobe_MENU();
    auto lines = analyticsLines();
#if TRUFFLO_KIDS
    EXPECT_TRUE(lines.empty()) << "the kids build has no analytics service";
#else
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"event":"START_LEVEL_12","params":{"SELECTOR":"ANDROID"}})");
    EXPECT_EQ(lines[1], R"({"event":"CLICK_WARDROBE","params":{"MENU":"IOS"}})");
#endif
}

TEST_F(LinksAnalyticsTest, KidsEditionSendsNoAnalytics) {
    ClassFlags::IsKids = true;
    ClassLinks::Analytic_CkickStartLevel_SELECTOR(3);
    ClassLinks::SendStatistic(ClassLinks::CLICK_RATE, ClassLinks::PAUSE);
    EXPECT_TRUE(analyticsLines().empty());
}

TEST_F(LinksAnalyticsTest, LinksOpenOnlyWhenConfiguredAndNeverWithAForeignScheme) {
    ClassFlags::IsKids = false;
    ClassLinks::ClickVelko();
    EXPECT_TRUE(opened.empty()) << "no address configured: nothing opens";

    Prefs::setString("LINK_VELKO", "https://example.org/trufflo");
    Prefs::setString("LINK_RATE", "javascript:alert(1)");
    Prefs::setString("LINK_GLT", "https://example.org/a b");
    ClassLinks::ClickVelko();
    ClassLinks::ClickRate();
    ClassLinks::ClickGLT();
    // Of three configured addresses only the first opens: the second has a foreign scheme and the
    // third a space, and both are dropped before the Opener is called.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "https://example.org/trufflo");
}

TEST_F(LinksAnalyticsTest, StorePagesFollowThePlatformAndTheKidsRules) {
    Prefs::setString("LINK_RUMBO", "https://store.example/android/rumbo");
    Prefs::setString("LINK_RUMBO_IOS", "https://store.example/ios/rumbo");
    // No iOS address is given for this one: the iphone case must open nothing for it rather than
    // fall back to the android page.
    Prefs::setString("LINK_GLT2", "https://store.example/android/glt2");
    struct Case {
        bool kids;
        bool iphone;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{false,
               false,
               {"https://store.example/android/rumbo", "https://store.example/android/glt2"}},
          Case{false, true, {"https://store.example/ios/rumbo"}},
          Case{true, false, {"https://store.example/android/glt2"}}}) {
        opened.clear();
        // The mark is saved, so without this reset the first case would make the check at the end
        // pass for the other two.
        Prefs::setInt(ClassLinks::IsWasClickToGLT2, 0);
        ClassFlags::IsKids = c.kids;
        ClassLinks::IsIPhonePlayer = c.iphone;
        ClassLinks::ClickRumbo();
        ClassLinks::CkickGLT2();
        EXPECT_EQ(opened, c.expected) << "kids=" << c.kids << " iphone=" << c.iphone;
        EXPECT_TRUE(ClassLinks::GetIsWasClickToGLT2()) << "recorded even with no page to open";
    }
}

TEST(SystemBrowserAddress, OnlyPlainWebAddresses) {
    struct Case {
        const char* url;
        bool ok;
    };
    for (Case c : {Case{"https://example.org/x?y=1", true}, Case{"http://example.org", true},
                   Case{"file:///etc/passwd", false}, Case{"https://a b", false},
                   Case{"--help", false}, Case{"https://x\n", false}, Case{"", false}})
        EXPECT_EQ(SystemBrowser::isWebAddress(c.url), c.ok) << c.url;
}

} // namespace
