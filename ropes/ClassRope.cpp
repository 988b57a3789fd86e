/*
 * Builds the row of links, ties the two anchors with a joint and keeps the row turned and sized to
 * the gap between them. Links move between arrLinks and arrUnvisibleLinks, while arrAllLinks keeps
 * them all. Each update turns a tied rope towards its second anchor, or breaks it if an anchor is
 * gone. Breaking tells the anchors and clears isLive; the next update destroys the object, and
 * onDestroy removes the joint.
 */
#include "ropes/ClassRope.h"

#include <cmath>

#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "ropes/ClassControlRopes.h"
#include "ropes/ClassRopeObject.h"

namespace {
constexpr float kLinkSpacing = 1.5f; // links overlap by a quarter of a link
constexpr float kRad2Deg = 57.29578f;
constexpr float kSamePoint = 0.00001f;
} // namespace

LiveList<ClassRope> ClassRope::ArrRopes;

void ClassRope::start() {
    ArrRopes.add(this);
}

void ClassRope::onDestroy() {
    ArrRopes.remove(this);
    // The joint is a component of the first anchor's object, so it would outlive the rope if it
    // were not destroyed here.
    if (engine::DistanceJoint2D* j = joint.get())
        world().destroy(j);
    // Gone with its first anchor, unbroken: the second end would otherwise keep listing the
    // rope and showing its suction cup for good.
    ClassRopeObject* second = secondObject.get();
    // After setBreak isLive is false and the anchors have been told, so this call cannot tell the
    // second one twice.
    if (isLive && second && !second->gameObject().isDestroyPending())
        second->prepareBeforeBreakRope(firstObject.get(), this);
}

void ClassRope::update() {
    if (!isLive) {
        world().destroy(&gameObject());
        return;
    }
    if (!isTwoObjectDefined)
        return;
    // One lost anchor is enough; setBreak still tells the one that remains.
    if (!firstObject || !secondObject) {
        setBreak();
        return;
    }
    rotateRope(firstObject->getPosForRope(), secondObject->getPosForRope());
}

// --- making the rope ---

void ClassRope::prepareLinkTemplates() {
    // The templates serve as patterns and must not be drawn themselves; createNewLink lights each
    // copy.
    for (engine::GameObject* t : {link1.get(), link2.get()})
        if (t)
            if (auto* r = t->getComponent<engine::SpriteRenderer>())
                r->enabled = false;
    // Zero remains when link1 or its renderer is missing, and then no links are made or counted. A
    // sprite 2 units wide gives 1.5 * 0.5 * 2 = 1.5 units a link.
    widhtLink = 0;
    if (engine::GameObject* t = link1.get())
        if (auto* r = t->getComponent<engine::SpriteRenderer>())
            widhtLink = kLinkSpacing * 0.5f * r->bounds().size().x;
}

void ClassRope::showPrisoska(bool shown) {
    if (engine::GameObject* cup = prisoska.get())
        cup->setActive(shown);
}

void ClassRope::initWithTwoObject(ClassRopeObject* firstObj, ClassRopeObject* secondObj,
                                  bool isNeedMoveBefore) {
    firstObject = firstObj;
    secondObject = secondObj;
    isTwoObjectDefined = true;
    prepareLinkTemplates();
    showPrisoska(false);
    float dist = engine::Vec2::distance(getStartPoint(), secondObj->getPosForRope());
    createLinks(dist * ClassControlRopes::KToLenghtRope(), true);
    firstObj->prepareBeforeCreateRope();
    secondObj->prepareBeforeCreateRope();
    // With a pull first, the joint and the calls to the anchors wait until moveRopeByImpuls ends;
    // without one, both happen before this method returns.
    if (isNeedMoveBefore) {
        startRoutine(moveRopeByImpuls());
        NotificationCenter::getI().postNotification(ROPE_STARTED, this);
    } else {
        createJoint();
        ropeHasCreated();
    }
    engine::log::info("ClassRopeinit WithTwoObject!");
}

void ClassRope::createLinks(float distToLookingPoint, bool isUsekToLenghtRope) {
    // Without a link size no number of links would ever be long enough.
    if (widthRope >= distToLookingPoint || widhtLink <= 0 || !link1 || !link2)
        return;
    engine::Vec2 origin = getStartPoint();
    // Positions begin half a spacing out: with widhtLink 1.5 they are 0.75, 2.25, 3.75 and so on
    // along x, with the two templates taking turns.
    engine::Vec2 pos{origin.x + 0.5f * widhtLink, origin.y};
    for (;;) {
        if (createNewLink(*link1, pos, distToLookingPoint, isUsekToLenghtRope))
            return;
        pos.x += widhtLink;
        if (createNewLink(*link2, pos, distToLookingPoint, isUsekToLenghtRope))
            return;
        pos.x += widhtLink;
        if (widthRope >= distToLookingPoint)
            return;
    }
}

bool ClassRope::createNewLink(const engine::GameObject& linkTemplate, engine::Vec2 posForLink,
                              float distToLookingPoint, bool) {
    // As children of the rope the links turn with it, so rotateRope has to set just one angle.
    engine::GameObject* link =
        world().instantiate(linkTemplate, {posForLink.x, posForLink.y, 0}, 0, &gameObject());
    // The templates are kept inactive and dark; a link is shown and lit.
    link->setActive(true);
    if (auto* r = link->getComponent<engine::SpriteRenderer>())
        r->enabled = true;
    link->setName("link_" + std::to_string(n));
    arrLinks.emplace_back(link);
    arrAllLinks.emplace_back(link);
    widthRope = static_cast<float>(arrLinks.size()) * widhtLink;
    ++n;
    return widthRope >= ClassControlRopes::KToLenghtRope() * distToLookingPoint;
}

float ClassRope::getWidthRope() const {
    return static_cast<float>(arrLinks.size()) * widhtLink;
}

float ClassRope::getDistToSecondObj() const {
    ClassRopeObject* second = secondObject.get();
    return second ? engine::Vec2::distance(getStartPoint(), second->getPosForRope()) : 0;
}

// The shown count becomes dist / widhtLink rounded half up. The count is measured from the
// links shown now (the stored widthRope keeps the length the links were made for), so applying
// the rule twice with the same distance changes nothing the second time.
void ClassRope::testChangeWidthRope(float dist) {
    if (widhtLink <= 0)
        return;
    // With widhtLink 1.5, ten links cover 15. For dist 10 this is ceil((15 - 0.75 - 10) / 1.5) =
    // 3, so seven stay. For dist 13 those seven give ceil((10.5 - 0.75 - 13) / 1.5) = -2, so two
    // come back.
    int a = static_cast<int>(std::ceil((getWidthRope() - 0.5f * widhtLink - dist) / widhtLink));
    if (a > 0) {
        if (arrLinks.size() < static_cast<size_t>(a))
            return;
        for (int k = 0; k < a; ++k) {
            // Links leave from the far end, so those still shown form an unbroken row from the
            // origin. An emptied reference is moved as well, which keeps the counts right.
            engine::Ref<engine::GameObject> link = arrLinks.back();
            arrLinks.pop_back();
            if (link)
                link->setActive(false);
            arrUnvisibleLinks.push_back(link);
        }
    } else if (a < 0) {
        // With too few hidden links for the whole change nothing is shown at all; no new link is
        // made here.
        if (arrUnvisibleLinks.size() < static_cast<size_t>(-a))
            return;
        for (int k = 0; k < -a; ++k) {
            // The link hidden last is the one next to the shown end, so taking from the back
            // restores the row in order.
            engine::Ref<engine::GameObject> link = arrUnvisibleLinks.back();
            arrUnvisibleLinks.pop_back();
            if (link)
                link->setActive(true);
            arrLinks.push_back(link);
        }
    }
}

void ClassRope::testChangeLinksColor() {
    // colorLinks holds the red value last applied, 1 or 255, so the tint and the clip come when
    // the aim changes and not on each step.
    if (potencialSecondObject && colorLinks != 1) {
        setLinksColor(ColorAimed);
        ClassSound::Play("Sounds/Level/Rope/potencialSecondObjectFind", 1, false);
    } else if (!potencialSecondObject && colorLinks != 255) {
        setLinksColor(ColorFree);
        ClassSound::Play("Sounds/Level/Rope/potencialSecondObjectLoose", 1, false);
    }
}

void ClassRope::setLinksColor(engine::Color color) {
    colorLinks = color.r;
    // Hidden links are tinted too, so they match the others when they are shown again.
    for (auto& link : arrAllLinks)
        if (link)
            if (auto* r = link->getComponent<engine::SpriteRenderer>())
                r->color = color;
}

void ClassRope::createJoint() {
    ClassRopeObject* first = firstObject.get();
    ClassRopeObject* second = secondObject.get();
    if (!first || !second)
        return;
    auto* j = first->gameObject().addComponent<engine::DistanceJoint2D>();
    auto* otherBody = second->gameObject().getComponent<engine::Rigidbody2D>();
    j->setAutoConfigureConnectedAnchor(false);
    j->setConnectedBody(otherBody);
    j->setAnchor(first->getAncorForJoint());
    // Without a body of its own the second end is a fixed point of the world.
    j->setConnectedAnchor(otherBody ? second->getAncorForJoint() : second->getPosForRope());
    j->setEnableCollision(true);
    j->setMaxDistanceOnly(false);
    // The length is the present gap between the rope points, so the ends are held at the distance
    // where they now stand.
    j->setDistance(engine::Vec2::distance(first->getPosForRope(), second->getPosForRope()));
    joint = j;
}

void ClassRope::ropeHasCreated() {
    ClassRopeObject* first = firstObject.get();
    ClassRopeObject* second = secondObject.get();
    if (first)
        first->jointCreatedWithObj(second, this);
    if (second)
        second->jointCreatedWithObj(first, this);
    testChangeWidthRope(getDistToSecondObj());
}

void ClassRope::rotateRope(engine::Vec2 targetFrom, engine::Vec2 targetTo) {
    engine::Vec2 d = targetTo - targetFrom;
    // Coinciding points have no direction, so the angle is 0. Otherwise d = (0, 3) gives atan2(3,
    // 0) * 57.29578, about 90 degrees.
    float angle = d.magnitude() <= kSamePoint ? 0.0f : std::atan2(d.y, d.x) * kRad2Deg;
    transform().setRotation(angle);
}

engine::Vec2 ClassRope::getStartPoint() const {
    return transform().position();
}

engine::Vec2 ClassRope::getEndPoint() const {
    ClassRopeObject* second = secondObject.get();
    return second ? second->getPosForRope() : getStartPoint();
}

void ClassRope::addToDistanceJoint(float addValue) {
    if (engine::DistanceJoint2D* j = joint.get())
        j->setDistance(j->distance() + addValue);
    // The links follow the measured gap between the anchors, not the joint's new length, so they
    // change as the bodies move.
    testChangeWidthRope(getDistToSecondObj());
}

void ClassRope::setBreak() {
    // A rope breaks once: a second break would unlist another rope's entries.
    if (!isLive)
        return;
    // Cleared before the anchors are told, so a call back into setBreak from one of them returns
    // at once.
    isLive = false;
    ClassRopeObject* first = firstObject.get();
    ClassRopeObject* second = secondObject.get();
    if (first)
        first->prepareBeforeBreakRope(second, this);
    // A drawing that is given up has no second end and so breaks without the cut sound.
    if (second) {
        second->prepareBeforeBreakRope(first, this);
        ClassSound::Play(soundRopeCut, 1, false);
    }
}

void ClassRope::registerType(engine::Registry& registry) {
    registry.add<ClassRope>("ClassRope")
        .field("link1", &ClassRope::link1)
        .field("link2", &ClassRope::link2)
        .field("prisoska", &ClassRope::prisoska)
        .field("soundRopeCut", &ClassRope::soundRopeCut)
        .method("setBreak", &ClassRope::setBreak);
}
