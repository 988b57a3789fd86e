/*
 * Turns the player's clicks into analytics events and opened pages. The Analytic_ methods each
 * pair an event name with a place and pass both to SendStatistic, which drops them in the kids
 * edition. The link clicks go through open(), which looks the address up in the saved strings,
 * checks it and hands it to Opener. IsIPhonePlayer is shared by both paths: it selects the
 * platform name put in events and the saved key used for store pages.
 */
#include "services/ClassLinks.h"

#include "core/ClassFlags.h"
#include "core/Prefs.h"
#include "engine/Log.h"
#include "services/AnalyticsLog.h"
#include "services/ClassAchievements.h"
#include "services/ClassGameService.h"
#include "services/SystemBrowser.h"

bool ClassLinks::IsIPhonePlayer = false;
std::function<void(const std::string&)> ClassLinks::Opener = SystemBrowser::open;

bool ClassLinks::GetIsWasClickToGLT2() {
    return Prefs::getInt(IsWasClickToGLT2) == 1;
}

std::string ClassLinks::platformName() {
    return IsIPhonePlayer ? "IOS" : "ANDROID";
}

// The place is the parameter's name and the platform its value: rating from the pause menu on
// Android records CLICK_RATE with the pair PAUSE, ANDROID.
void ClassLinks::SendStatistic(const std::string& what, const std::string& where) {
    if (ClassFlags::IsKids)
        return;
    std::string platform = platformName();
    engine::log::info("ClassLinks SendStatistic what=" + what + "   where=" + where +
                      "   platform=" + platform);
    AnalyticsLog::record(what, {{where, platform}});
}

// The level number becomes part of the event's name, so level 7 is counted as its own event,
// START_LEVEL_7.
void ClassLinks::Analytic_CkickStartLevel_SELECTOR(int numLevel) {
    SendStatistic(START_LEVEL + "_" + std::to_string(numLevel), SELECTOR);
}
void ClassLinks::Analytic_CkickStartLevel_LEVEL(int numLevel) {
    SendStatistic(START_LEVEL + "_" + std::to_string(numLevel), LEVEL);
}
void ClassLinks::Analytic_CkickWardrobe_MENU() {
    SendStatistic(CLICK_WARDROBE, MENU);
}
void ClassLinks::Analytic_CkickWardrobe_PAUSE() {
    SendStatistic(CLICK_WARDROBE, PAUSE);
}
void ClassLinks::Analytic_CkickAds_SELECTOR() {
    SendStatistic(CLICK_ADS, SELECTOR);
}
void ClassLinks::Analytic_CkickAds_SHOP() {
    SendStatistic(CLICK_ADS, SHOP);
}
void ClassLinks::Analytic_CkickAds_LEVEL() {
    SendStatistic(CLICK_ADS, LEVEL);
}
void ClassLinks::Analytic_CkickAds_INTERLEVEL() {
    SendStatistic(CLICK_ADS, INTERLEVEL);
}
void ClassLinks::Analytic_CkickRumbo_INTERLEVEL() {
    SendStatistic(CLICK_RUMBO, INTERLEVEL);
}
void ClassLinks::Analytic_CkickGlt_INTERLEVEL() {
    SendStatistic(CLICK_GLT, INTERLEVEL);
}
void ClassLinks::Analytic_CkickMoregames_SELECTOR() {
    SendStatistic(CLICK_MOREGAMES, SELECTOR);
}
void ClassLinks::Analytic_CkickMoregames_LEVEL() {
    SendStatistic(CLICK_MOREGAMES, LEVEL);
}
void ClassLinks::Analytic_CkickRate_INTERLEVEL() {
    SendStatistic(CLICK_RATE, INTERLEVEL);
}
void ClassLinks::Analytic_CkickRate_PAUSE() {
    SendStatistic(CLICK_RATE, PAUSE);
}
void ClassLinks::Analytic_CkickRate_MENU_SOCIAL() {
    SendStatistic(CLICK_RATE, MENU_SOCIAL);
}
void ClassLinks::Analytic_CkickSharing_SELECTOR() {
    SendStatistic(CLICK_SHARING, SELECTOR);
}
void ClassLinks::Analytic_CkickSharing_MENU_SOCIAL() {
    SendStatistic(CLICK_SHARING, MENU_SOCIAL);
}
void ClassLinks::Analytic_CkickSkipLevel_LEVEL() {
    SendStatistic(CLICK_SKIP, LEVEL);
}

// Only store pages differ by platform: on an iPhone RATE reads LINK_RATE_IOS, while FACEBOOK still
// reads LINK_FACEBOOK. There is no fallback from the _IOS key to the plain one.
std::string ClassLinks::addressOf(const std::string& linkName, bool isStorePage) {
    std::string key = "LINK_" + linkName;
    if (isStorePage && IsIPhonePlayer)
        key += "_IOS";
    return Prefs::getString(key);
}

void ClassLinks::open(const std::string& linkName, bool isStorePage) {
    std::string url = addressOf(linkName, isStorePage);
    // A link without an address is a normal setup, so it is logged as information; a malformed
    // address below is a warning.
    if (url.empty()) {
        engine::log::info("ClassLinks: no address configured for " + linkName);
        return;
    }
    // Checked here as well as in SystemBrowser::open, because Opener can be replaced and would
    // otherwise receive unchecked text.
    if (!SystemBrowser::isWebAddress(url)) {
        engine::log::warn("ClassLinks: the address of " + linkName + " is not a web address");
        return;
    }
    // Calling an empty std::function throws, so a cleared Opener makes the link do nothing
    // instead.
    if (Opener)
        Opener(url);
}

void ClassLinks::ClickFacebook() {
    open(LINK_FACEBOOK, false);
}
void ClassLinks::ClickTwitter() {
    open(LINK_TWITTER, false);
}
void ClassLinks::ClickVelko() {
    open(LINK_VELKO, false);
}

void ClassLinks::ClickRate() {
    if (!ClassFlags::IsKids)
        open(LINK_RATE, true);
}
void ClassLinks::ClickRumbo() {
    if (!ClassFlags::IsKids)
        open(LINK_RUMBO, true);
}
void ClassLinks::ClickRumbo2() {
    if (!ClassFlags::IsKids)
        open(LINK_RUMBO2, true);
}
void ClassLinks::ClickGLT() {
    if (!ClassFlags::IsKids)
        open(LINK_GLT, true);
}

void ClassLinks::CkickGLT2() {
    // Stored first: it counts even when the page cannot be opened.
    Prefs::setInt(IsWasClickToGLT2, 1);
    open(LINK_GLT2, true);
}

void ClassLinks::ClickSharing() {}
void ClassLinks::ClickAchievement() {}

// Does nothing until the player is signed in to the game service.
void ClassLinks::ClickLeaderboard() {
    if (ClassGameService::isSignedIn())
        ClassGameService::showLeaderboardUI(ClassAchievements::HIGHSCORES);
}

void ClassLinks::shareText() {
    SystemBrowser::copyToClipboard(SHARE_TEXT);
}
