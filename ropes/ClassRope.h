#pragma once
// A rope between two anchors: a row of overlapping link sprites from the first anchor's rope
// point to the second's, held by a distance joint once made. The rope is a child of its first
// anchor. Its links are made once, when it is initialised, and afterwards only shown and hidden
// as its length changes. A rope is drawn from one anchor with the pointer (it follows within the
// reach radius, stops at obstacles, snaps to available anchors), then pulls its two ends towards
// each other by impulses before the joint is made.

#include <cfloat>
#include <string>
#include <vector>

#include "core/LiveList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/physics/DistanceJoint2D.h"

class ClassRopeObject;
class ClassSound;

class ClassRope : public engine::Behaviour {
public:
    inline static const std::string ROPE_STARTED = "ROPE_STARTED";
    inline static const std::string INIT_WITH_ONE_OBJECT = "INIT_WITH_ONE_OBJECT";
    inline static const std::string INIT_WITH_TWO_OBJECT = "INIT_WITH_TWO_OBJECT";
    inline static const std::string CANCEL_WITH_ONE_OBJECT = "CANCEL_WITH_ONE_OBJECT";

    // Every rope from its first frame until it is destroyed, in start order.
    static LiveList<ClassRope> ArrRopes;

    engine::Ref<ClassRopeObject> firstObject;
    engine::Ref<ClassRopeObject> potencialSecondObject;
    engine::Ref<ClassRopeObject> secondObject;
    engine::Ref<engine::DistanceJoint2D> joint;
    engine::Ref<engine::GameObject> link1, link2; // link templates, children of the rope
    engine::Ref<engine::GameObject> prisoska;     // the rope's own suction cup
    float widhtLink = 0;
    float widthRope = 0;
    float halfDistToSecondObj = 0;
    float colorLinks = 0;
    std::vector<engine::Ref<engine::GameObject>> arrLinks;          // shown, from the origin out
    std::vector<engine::Ref<engine::GameObject>> arrAllLinks;       // every link made
    std::vector<engine::Ref<engine::GameObject>> arrUnvisibleLinks; // hidden; last hidden at end
    bool isTwoObjectDefined = false;
    bool isLive = true;
    engine::Vec2 endLookingPosition{};
    std::string soundRopeCut; // resource path of the clip played when a tied rope breaks
    engine::Ref<ClassSound> soundLinkBegin;
    int n = 0;
    float lastDist = FLT_MAX;

    void start() override;
    void update() override;
    void onDestroy() override;

    // Ties the two anchors at once; with isNeedMoveBefore the ends are pulled together first.
    void initWithTwoObject(ClassRopeObject* firstObj, ClassRopeObject* secondObj,
                           bool isNeedMoveBefore);
    // Starts a drawing from `obj`; the free end follows the pointer.
    void initWithOneObject(ClassRopeObject* obj);
    // A second press gave the drawing its second end.
    void initWithSecond(ClassRopeObject* secondObj);

    engine::Vec2 getStartPoint() const;
    engine::Vec2 getEndPoint() const;
    // Lengthens (or, negative, shortens) the joint and shows links to match.
    void addToDistanceJoint(float addValue);
    void setBreak();

    // Links and looks.
    void createLinks(float distToLookingPoint, bool isUsekToLenghtRope);
    bool createNewLink(const engine::GameObject& linkTemplate, engine::Vec2 posForLink,
                       float distToLookingPoint, bool isUsekToLenghtRope);
    // The length the shown links cover.
    float getWidthRope() const;
    float getDistToSecondObj() const;
    // Shows or hides links so that they cover `dist`, rounded to whole links.
    void testChangeWidthRope(float dist);
    void testChangeLinksColor();
    void setLinksColor(engine::Color color);
    void createJoint();
    void ropeHasCreated();
    void rotateRope(engine::Vec2 targetFrom, engine::Vec2 targetTo);

    // Drawing and pulling.
    float correctDistWithHitObjects(float startDist);
    void moveTeloTo(ClassRopeObject* startObj, ClassRopeObject* secondObj, float curDist);
    float getForse(float dist, ClassRopeObject* objMove) const;

    static void registerType(engine::Registry& registry);

private:
    // The links' tint once the drawn end aims at an anchor, and the out-of-range one a drawing
    // starts with: only the red component tells them apart.
    static constexpr engine::Color ColorAimed{1, 1, 1, 1};
    static constexpr engine::Color ColorFree{255, 255, 255, 1};

    void prepareLinkTemplates();
    void showPrisoska(bool shown);
    void stopLinkBeginSound();
    void cancelDrawing();
    engine::Routine lookRopeToMouse();
    engine::Routine moveRopeByImpuls();
    void finishPulling();
};
