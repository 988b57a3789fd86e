/*
 * Builds the service's screen afresh on each Show: a sorted canvas, a dark shade, a panel with
 * title and text, and a close button. The text is read from ClassGameService once, while building,
 * so steps or scores reported later appear only after another Show. The open screen is remembered
 * in one file-level pointer, which Show sets and onDestroy clears, so closing by the button and
 * replacing by Show both leave it correct.
 */
#include "services/ClassGameServiceScreen.h"

#include "core/GameWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "services/ClassAchi.h"
#include "services/ClassAchievements.h"
#include "services/ClassGameService.h"

namespace {

// Does not own the screen: the world does, and onDestroy resets this when the object goes.
ClassGameServiceScreen* g_current = nullptr;

engine::GameObject* element(engine::World& w, const char* name, engine::GameObject* parent,
                            engine::Vec2 pos, engine::Vec2 size) {
    engine::GameObject* o = w.createObject(name, parent);
    auto* rect = o->addComponent<engine::UIRect>();
    rect->setAnchoredPosition(pos);
    rect->setSizeDelta(size);
    return o;
}

engine::UIText* text(engine::GameObject* o, const std::string& s, int size,
                     engine::TextAnchor align) {
    auto* t = o->addComponent<engine::UIText>();
    t->setText(s);
    t->fontSize = size;
    t->alignment = align;
    t->color = engine::Color{0.27f, 0.16f, 0.07f, 1};
    return t;
}

std::string achievementsListing() {
    std::string out;
    for (const ClassAchi& a : ClassAchievements::Table()) {
        int done = ClassGameService::achievementSteps(a.id);
        // Event achievements take 100 steps; the acorn ones their target count.
        int target = a.steps > 1 ? a.steps : 100;
        // Steps may run past the target; the row caps them. With a target of 100, 130 reported
        // steps give "[x]" and "100 / 100", while 40 give "[  ]" and "40 / 100".
        bool made = done >= target;
        out += (made ? "[x] " : "[  ] ") + a.nameAchievement + "   " +
               std::to_string(std::min(done, target)) + " / " + std::to_string(target) + "\n";
    }
    return out;
}

} // namespace

ClassGameServiceScreen* ClassGameServiceScreen::current() {
    return g_current;
}

ClassGameServiceScreen* ClassGameServiceScreen::Show(Page page, const std::string& leaderboardId) {
    engine::World& w = gameWorld();
    // The old screen goes before the new one is recorded. Should its onDestroy run only after
    // g_current is reassigned, the identity check there keeps the new pointer.
    if (g_current)
        w.destroy(&g_current->gameObject());
    engine::GameObject* root = w.createObject("GameServiceScreen");
    auto* canvas = root->addComponent<engine::Canvas>();
    canvas->sortingOrder = 90;
    auto* screen = root->addComponent<ClassGameServiceScreen>();
    screen->page = page;
    g_current = screen;

    engine::GameObject* shade = w.createObject("shade", root);
    auto* shadeRect = shade->addComponent<engine::UIRect>();
    // Anchors at opposite corners with a zero size delta stretch the shade over its whole parent,
    // whatever the screen's size.
    shadeRect->setAnchorMin({0, 0});
    shadeRect->setAnchorMax({1, 1});
    shadeRect->setSizeDelta({0, 0});
    shade->addComponent<engine::UIImage>()->color = engine::Color{0, 0, 0, 0.55f};

    engine::GameObject* panel = element(w, "panel", root, {0, 0}, {1100, 900});
    panel->addComponent<engine::UIImage>()->setSprite("Sprites/Menus/panel");

    std::string title;
    if (page == Page::Achievements) {
        title = "Achievements";
        screen->listing = achievementsListing();
    } else {
        title = "Leaderboard";
        // Only this page uses leaderboardId; the list has a single row because the local player is
        // the only entrant.
        screen->listing = "1.  " + ClassGameService::userName() + "   " +
                          std::to_string(ClassGameService::bestScore(leaderboardId)) + " acorns\n";
    }
    text(element(w, "title", panel, {0, 370}, {900, 100}), title, 64,
         engine::TextAnchor::MiddleCenter);
    text(element(w, "list", panel, {0, -40}, {900, 680}), screen->listing,
         page == Page::Achievements ? 34 : 48, engine::TextAnchor::UpperLeft);

    engine::GameObject* close = element(w, "close", panel, {500, 400}, {130, 130});
    close->addComponent<engine::UIImage>()->setSprite("Sprites/Menus/butClose");
    auto* button = close->addComponent<engine::UIButton>();
    // The raw pointer is usable here because the button sits beneath the screen's own root object.
    button->onClick.add([screen] { screen->clickClose(); });
    return screen;
}

void ClassGameServiceScreen::clickClose() {
    world().destroy(&gameObject());
}

void ClassGameServiceScreen::onDestroy() {
    // A replaced screen must not wipe out its successor's registration.
    if (g_current == this)
        g_current = nullptr;
}

void ClassGameServiceScreen::registerType(engine::Registry& registry) {
    registry.add<ClassGameServiceScreen>("ClassGameServiceScreen")
        .method("clickClose", &ClassGameServiceScreen::clickClose);
}
