/*
 * Turns the list of selectable objects into the pointer gestures open at this moment. gadgetMoves
 * walks ArrMouseSelectedObjects in its stored order, tells each gadget's kind by dynamic_cast and
 * appends its gestures; addFan and addPlatform work out the slides and drags. The gadgets are only
 * read. A move holds a copy of the object's name and of its points, so the list is a snapshot that
 * goes stale once a gadget moves.
 */
#include "objects/gadgets/GadgetMoves.h"

#include "core/bodies/ClassMouseSelectedObjects.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/SliderJoint2D.h"
#include "objects/gadgets/ClassFan.h"
#include "objects/gadgets/ClassJumpPlatform.h"
#include "objects/gadgets/ClassMoveButton.h"
#include "objects/gadgets/ClassMovePlatform.h"
#include "objects/gadgets/ClassRotateVentil.h"
#include "ropes/ClassRotateRope.h"

namespace {

constexpr float kSlidePast = 1.4f;    // of the knob's half travel
constexpr float kCircleRadius = 1.0f; // far enough out for a steady angle
constexpr float kWinchTurns[] = {1, -1, 3, -3};
constexpr float kWinchStep = 20; // degrees: a winch closer than this to a bound is at it

engine::Vec2 centreOf(const engine::GameObject& o) {
    // Aims at the collider's centre because an object's origin may lie away from its shape; the
    // origin serves only when there is no collider.
    if (auto* c = o.getComponent<engine::Collider2D>())
        return c->worldCenter();
    return o.transform().position();
}

void addFan(std::vector<GadgetMove>& out, ClassFan& fan) {
    engine::GameObject* knob = fan.switchPic.get();
    if (!knob)
        return;
    engine::Vec2 local = knob->transform().localPosition();
    // Reads the knob's local position in the fan's space, so the knob has to be a direct child of
    // the fan.
    engine::Vec2 at = fan.transform().transformPoint(local);
    for (float side : {-1.0f, 1.0f}) {
        // Measured from where the knob is now: an amplitude of 0.25 puts the ends 0.35 to either
        // side, in the fan's local units.
        engine::Vec2 end{local.x + side * fan.amplitudeSwitch * kSlidePast, local.y};
        out.push_back({GadgetMove::Kind::SlideKnob, fan.gameObject().name(), at,
                       fan.transform().transformPoint(end), 0});
    }
}

void addPlatform(std::vector<GadgetMove>& out, ClassMovePlatform& platform) {
    engine::SliderJoint2D* rail = platform.sliderJoints.get();
    if (!rail)
        return;
    // The rail carries the joint: the platform's travel is minus the joint's translation.
    engine::Vec2 at = platform.transform().position();
    engine::Vec2 axis = platform.isVerticalCours ? engine::Vec2{0, 1} : engine::Vec2{1, 0};
    float now = rail->jointTranslation();
    for (float limit : {rail->lowerTranslation(), rail->upperTranslation()}) {
        // With the joint at 0.5 and a limit of 2, travel is -1.5: a vertical drag ends 1.5 lower,
        // a horizontal one 1.5 to the right.
        float travel = now - limit;
        out.push_back({GadgetMove::Kind::DragPlatform, platform.gameObject().name(), at,
                       at + axis * (platform.isVerticalCours ? travel : -travel), 0});
    }
}

} // namespace

std::vector<GadgetMove> gadgetMoves() {
    std::vector<GadgetMove> moves;
    for (ClassMouseSelectedObjects* o :
         ClassMouseSelectedObjects::ArrMouseSelectedObjects.items()) {
        if (!o->gameObject().activeInHierarchy() || o->isNoForeSelect)
            continue;
        const std::string& name = o->gameObject().name();
        if (auto* fan = dynamic_cast<ClassFan*>(o)) {
            addFan(moves, *fan);
        } else if (auto* platform = dynamic_cast<ClassMovePlatform*>(o)) {
            addPlatform(moves, *platform);
        } else if (auto* jump = dynamic_cast<ClassJumpPlatform*>(o)) {
            // A tap during a jump or a return does nothing, so none is offered then.
            if (!jump->isStartJump && !jump->isStartDown)
                moves.push_back({GadgetMove::Kind::Tap, name, centreOf(o->gameObject()), {}, 0});
        } else if (dynamic_cast<ClassMoveButton*>(o)) {
            moves.push_back({GadgetMove::Kind::Tap, name, centreOf(o->gameObject()), {}, 0});
        } else if (dynamic_cast<ClassRotateVentil*>(o)) {
            for (float turns : {1.0f, -1.0f})
                moves.push_back({GadgetMove::Kind::Circle,
                                 name,
                                 o->transform().position(),
                                 {},
                                 kCircleRadius,
                                 turns});
        } else if (auto* winch = dynamic_cast<ClassRotateRope*>(o)) {
            // A turn moves the rope 0.36 units; three are most of the way to either bound. A
            // way the winch is already at its bound in is left out: circling it does nothing.
            for (float turns : kWinchTurns) {
                // Only the sign of turns counts, so one and three turns the same way are kept or
                // dropped together. At 350 with an upper limit of 360, the positive way gives 370
                // and is left out.
                const float next = winch->distanceGo + (turns > 0 ? kWinchStep : -kWinchStep);
                if (next >= winch->limitDistanceGo.x || next <= winch->limitDistanceGo.y)
                    continue;
                GadgetMove m{
                    GadgetMove::Kind::Circle, name, o->transform().position(), {}, kCircleRadius};
                m.turns = turns;
                moves.push_back(m);
            }
        }
    }
    return moves;
}
