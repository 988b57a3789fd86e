#include "tools/prover/LevelFacts.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassPiggy.h"
#include "objects/ClassPuzyr.h"
#include "ropes/ClassRopeObject.h"
#include "tools/prover/ProverWorld.h"

namespace prover {

namespace {

std::string counted(int n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

const char* anchorKind(const ClassRopeObject& a) {
    const auto* body = a.gameObject().getComponent<engine::Rigidbody2D>();
    if (!body || body->bodyType() == engine::RigidbodyType2D::Static)
        return "peg";
    if (body->bodyType() == engine::RigidbodyType2D::Kinematic)
        return "kinematic anchor";
    return a.gameObject().getComponent<engine::HingeJoint2D>() ? "swing" : "ball";
}

} // namespace

std::string describeMechanics(ProverWorld& world) {
    // Read from the objects as loaded, before the first frame starts them.
    int acorns = 0, physical = 0, spikes = 0, bubbles = 0;
    std::map<std::string, int> anchors;
    for (const auto& object : world.world().objects()) {
        const engine::GameObject* o = object.get();
        if (o->isTemplate())
            continue;
        if (auto* a = o->getComponent<ClassAcorn>()) {
            ++acorns;
            physical += a->isPhysic;
        }
        bubbles += o->getComponent<ClassPuzyr>() != nullptr;
        if (o->tag() == ClassPiggy::TAG_SHIP && !o->parent())
            ++spikes;
        if (auto* r = o->getComponent<ClassRopeObject>(); r && !dynamic_cast<ClassPiggy*>(r))
            ++anchors[anchorKind(*r)];
    }
    std::string s = counted(acorns, "acorn", "acorns");
    if (physical)
        s += " (" + std::to_string(physical) + " physical)";
    for (const auto& [kind, n] : anchors)
        s += ", " + counted(n, kind, kind == "ball" ? "balls" : kind + "s");
    if (bubbles)
        s += ", " + counted(bubbles, "bubble", "bubbles");
    if (spikes)
        s += ", spikes";
    return s;
}

} // namespace prover
