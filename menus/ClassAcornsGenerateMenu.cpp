/*
 * Runs a step counter that spawns acorns under this object and keeps references to them in
 * arrAcorns, oldest first. Nothing spawns until isStart is set, through startAction() or directly.
 * After that fixedUpdate() counts up to a random pause, creates an acorn, draws the next pause and
 * trims the list. Catches come in through acornTaken(), which updates the count, the saved best
 * and the texts before the acorn is removed; acorns that leave the screen go through
 * removeAcornIfOut() without scoring.
 */
#include "menus/ClassAcornsGenerateMenu.h"

#include <algorithm>
#include <cmath>

#include "core/Prefs.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIText.h"
#include "menus/ClassPhisAcornInMenu.h"

engine::Ref<ClassAcornsGenerateMenu> ClassAcornsGenerateMenu::AcornsGenerateMenu;

namespace {
constexpr float kMaxSpin = 700; // degrees a second
} // namespace

void ClassAcornsGenerateMenu::awake() {
    AcornsGenerateMenu = this;
}

int ClassAcornsGenerateMenu::drawPause() {
    // The upper bound is exclusive, so 30 and 60 give a pause of 30 to 59. fixedUpdate() spawns
    // once the timer exceeds the pause, so a draw of 30 means an acorn on the 31st step.
    return world().random().range(static_cast<int>(std::floor(rangePauseNext.x)),
                                  static_cast<int>(std::floor(rangePauseNext.y)));
}

void ClassAcornsGenerateMenu::start() {
    curPauseNext = drawPause();
    AcornsGenerateMenu = this;
    setTexts("");
    countAcorns = 0;
    bestAcorns = Prefs::getInt(BEST_ACORNS_TAKEN_MENU);
}

void ClassAcornsGenerateMenu::setTexts(const std::string& text) {
    // An empty text also hides the backing panel, which is how start() keeps the counter out of
    // sight until acornTaken() passes a number.
    if (engine::GameObject* panel = counterPanel.get())
        panel->setActive(!text.empty());
    for (engine::UIText* t : {textAcorns.get(), textAcornsFon.get()})
        if (t)
            t->setText(text);
}

void ClassAcornsGenerateMenu::startAction() {
    isStart = true;
}

void ClassAcornsGenerateMenu::fixedUpdate() {
    if (!isStart)
        return;
    ++timer;
    if (timer <= curPauseNext)
        return;
    createAcorn();
    curPauseNext = drawPause();
    timer = 0;
    // Acorns destroyed elsewhere leave empty references behind. They are dropped before the size
    // check, so that the limit counts live acorns and front() yields a real object.
    std::erase_if(arrAcorns, [](const engine::Ref<engine::GameObject>& a) { return !a; });
    // The new acorn is already in the list: with ten alive it makes eleven, and the oldest one
    // goes. One removal is enough because one acorn is added per pass.
    if (arrAcorns.size() > kMaxAcorns) {
        engine::GameObject* oldest = arrAcorns.front().get();
        arrAcorns.erase(arrAcorns.begin());
        world().destroy(oldest);
    }
}

engine::GameObject* ClassAcornsGenerateMenu::createAcorn() {
    engine::GameObject* acorn = world().instantiate(acornTemplate, &gameObject());
    if (!acorn) {
        if (!isTemplateMissingLogged_)
            engine::log::warn("ClassAcornsGenerateMenu: no acorn template '" + acornTemplate + "'");
        isTemplateMissingLogged_ = true; // said once; the game goes on without acorns
        return nullptr;
    }
    engine::Random& rnd = world().random();
    engine::Vec3 p = transform().position();
    acorn->transform().setPosition({p.x + rnd.range(-rndLeftRight, rndLeftRight), p.y, 0});
    acorn->transform().setLocalRotation(static_cast<float>(rnd.range(-360, 360)));
    if (auto* body = acorn->getComponent<engine::Rigidbody2D>()) {
        // The body is given the pose just set on the transform, then a random spin of up to
        // kMaxSpin in either direction.
        body->setPosition(acorn->transform().position().xy());
        body->setRotation(acorn->transform().rotation());
        float sign = rnd.value() > 0.5f ? -1.0f : 1.0f;
        body->setAngularVelocity(sign * rnd.range(0.0f, kMaxSpin));
    }
    if (auto* falling = acorn->getComponent<ClassPhisAcornInMenu>())
        falling->parentObj = this;
    arrAcorns.emplace_back(acorn);
    return acorn;
}

void ClassAcornsGenerateMenu::destroyAcorn(engine::GameObject* acorn) {
    auto it =
        std::find_if(arrAcorns.begin(), arrAcorns.end(),
                     [&](const engine::Ref<engine::GameObject>& a) { return a.get() == acorn; });
    // The null test matters because a null pointer would match an empty reference in the list. An
    // acorn that is not listed is left alone, so a repeated call for the same one does nothing.
    if (!acorn || it == arrAcorns.end())
        return;
    arrAcorns.erase(it);
    world().destroy(acorn);
}

void ClassAcornsGenerateMenu::removeAcornIfOut(engine::GameObject* acorn) {
    destroyAcorn(acorn);
}

void ClassAcornsGenerateMenu::acornTaken(engine::GameObject* acorn) {
    ++countAcorns;
    // The best count is written at the moment it is beaten, so it does not depend on how the menu
    // is closed. With a best of 5, the first five catches write nothing and the sixth saves 6.
    if (countAcorns > bestAcorns) {
        bestAcorns = countAcorns;
        Prefs::setInt(BEST_ACORNS_TAKEN_MENU, bestAcorns);
    }
    setTexts(std::to_string(countAcorns));
    destroyAcorn(acorn);
}

void ClassAcornsGenerateMenu::onDestroy() {
    // Another generator may have registered itself in the meantime; its reference must survive
    // this one's end.
    if (AcornsGenerateMenu.get() == this)
        AcornsGenerateMenu.reset();
}

void ClassAcornsGenerateMenu::registerType(engine::Registry& registry) {
    registry.add<ClassAcornsGenerateMenu>("ClassAcornsGenerateMenu")
        .field("rangePauseNext", &ClassAcornsGenerateMenu::rangePauseNext)
        .field("rndLeftRight", &ClassAcornsGenerateMenu::rndLeftRight)
        .field("acornTemplate", &ClassAcornsGenerateMenu::acornTemplate)
        .field("textAcorns", &ClassAcornsGenerateMenu::textAcorns)
        .field("textAcornsFon", &ClassAcornsGenerateMenu::textAcornsFon)
        .field("counterPanel", &ClassAcornsGenerateMenu::counterPanel)
        .method("startAction", &ClassAcornsGenerateMenu::startAction);
}
