#pragma once
// Analytics events for the player's clicks, and links to web and store pages. Static members
// only. Events go to the analytics log (never in the kids edition); a link opens in the
// system's browser only when its address is configured (saved string "LINK_" + name, empty by
// default: the click is then logged and nothing opens).

#include <functional>
#include <string>

#include "core/ui/LinkPlaces.h"

// The places (MENU, LEVEL, ...) are LinkPlaces'.
class ClassLinks : public LinkPlaces {
public:
    // Events.
    inline static const std::string START_LEVEL = "START_LEVEL";
    inline static const std::string CLICK_SKIP = "CLICK_SKIP";
    inline static const std::string CLICK_ADS = "CLICK_ADS";
    inline static const std::string CLICK_RUMBO = "CLICK_RUMBO";
    inline static const std::string CLICK_RUMBO2 = "CLICK_RUMBO2";
    inline static const std::string CLICK_GLT = "CLICK_GLT";
    inline static const std::string CLICK_GLT2 = "CLICK_GLT2";
    inline static const std::string CLICK_WARDROBE = "CLICK_WARDROBE";
    inline static const std::string CLICK_MOREGAMES = "CLICK_MOREGAMES";
    inline static const std::string CLICK_RATE = "CLICK_RATE";
    inline static const std::string CLICK_SHARING = "CLICK_SHARING";
    // The level's hint, paid or free; sent as the event + "_" + the level number.
    inline static const std::string CLICK_HINT = "CLICK_HINT";
    inline static const std::string CLICK_HINT_FREE = "CLICK_HINT_FREE";

    // int flag: the player followed the link to the promoted game.
    inline static const std::string IsWasClickToGLT2 = "IsWasClickToGLT2";
    // The share text the share button copies.
    inline static const std::string SHARE_TEXT = "Check out funny Android game #Trufflo :)";

    // Link names; the address of each is the saved string "LINK_" + name.
    inline static const std::string LINK_FACEBOOK = "FACEBOOK";
    inline static const std::string LINK_TWITTER = "TWITTER";
    inline static const std::string LINK_VELKO = "VELKO";
    inline static const std::string LINK_RATE = "RATE";
    inline static const std::string LINK_RUMBO = "RUMBO";
    inline static const std::string LINK_RUMBO2 = "RUMBO2";
    inline static const std::string LINK_GLT = "GLT";
    inline static const std::string LINK_GLT2 = "GLT2";

    // Running on an iPhone (never on this platform; tests switch it).
    static bool IsIPhonePlayer;
    // Where a link goes; by default the system browser. Tests put a recorder here.
    static std::function<void(const std::string& url)> Opener;

    static bool GetIsWasClickToGLT2();
    static std::string platformName();

    static void SendStatistic(const std::string& what, const std::string& where);
    static void Analytic_CkickStartLevel_SELECTOR(int numLevel);
    static void Analytic_CkickStartLevel_LEVEL(int numLevel);
    static void Analytic_CkickWardrobe_MENU();
    static void Analytic_CkickWardrobe_PAUSE();
    static void Analytic_CkickAds_SELECTOR();
    static void Analytic_CkickAds_SHOP();
    static void Analytic_CkickAds_LEVEL();
    static void Analytic_CkickAds_INTERLEVEL();
    static void Analytic_CkickRumbo_INTERLEVEL();
    static void Analytic_CkickGlt_INTERLEVEL();
    static void Analytic_CkickMoregames_SELECTOR();
    static void Analytic_CkickMoregames_LEVEL();
    static void Analytic_CkickRate_INTERLEVEL();
    static void Analytic_CkickRate_PAUSE();
    static void Analytic_CkickRate_MENU_SOCIAL();
    static void Analytic_CkickSharing_SELECTOR();
    static void Analytic_CkickSharing_MENU_SOCIAL();
    static void Analytic_CkickSkipLevel_LEVEL();

    static void ClickFacebook();
    static void ClickTwitter();
    static void ClickVelko();
    static void ClickRate();
    static void ClickRumbo();
    static void ClickRumbo2();
    static void ClickGLT();
    static void CkickGLT2();
    static void ClickSharing();
    static void ClickAchievement();
    static void ClickLeaderboard();
    // Copies the share text to the clipboard (the desktop's share facility).
    static void shareText();

    // The configured address of a link for this platform ("LINK_" + name, or for store pages
    // "LINK_" + name + "_IOS" on an iPhone); empty when none is set.
    static std::string addressOf(const std::string& linkName, bool isStorePage);

private:
    static void open(const std::string& linkName, bool isStorePage);
};
