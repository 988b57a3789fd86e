/*
 * Sums up a loaded level as one line of text. describeMechanics walks the world's objects once,
 * adding to a counter for each component it knows, and then joins the counts in a fixed order. The
 * helpers above it sort anchors by how their body can move and breakables by the name of their
 * shards. The tests in the walk are independent, so an object with several of these components is
 * counted under each.
 */
#include "tools/prover/LevelFacts.h"

#include <cctype>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassAreaMass.h"
#include "objects/ClassDestroyObjects.h"
#include "objects/ClassFire.h"
#include "objects/ClassPiggy.h"
#include "objects/ClassPuzyr.h"
#include "objects/gadgets/ClassAutoMovePlatform.h"
#include "objects/gadgets/ClassFan.h"
#include "objects/gadgets/ClassJumpPlatform.h"
#include "objects/gadgets/ClassMoveButton.h"
#include "objects/gadgets/ClassMovePlatform.h"
#include "objects/gadgets/ClassRotateVentil.h"
#include "objects/hazards/ClassRevolute.h"
#include "objects/hazards/DestroyOnTrigger.h"
#include "ropes/ClassRopeObject.h"
#include "ropes/ClassStaticRopeObject.h"
#include "tools/prover/LooseSpikes.h"
#include "tools/prover/ProverWorld.h"

namespace prover {

namespace {

std::string counted(int n, const std::string& one, const std::string& many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The winch test comes first, since it rests on a flag of the rope object and not on the body.
// After that an anchor with no body or a static one is a peg, and a dynamic one is a swing if it
// has a hinge, otherwise a ball.
const char* anchorKind(const ClassRopeObject& a) {
    if (const auto* fixed = dynamic_cast<const ClassStaticRopeObject*>(&a);
        fixed && fixed->ventilRope)
        return "winch";
    const auto* body = a.gameObject().getComponent<engine::Rigidbody2D>();
    if (!body || body->bodyType() == engine::RigidbodyType2D::Static)
        return "peg";
    if (body->bodyType() == engine::RigidbodyType2D::Kinematic)
        return "kinematic anchor";
    return a.gameObject().getComponent<engine::HingeJoint2D>() ? "swing" : "ball";
}

// "glass", "ice", "wood": the last part of the shards' template ("Prefabs/Objects/Shards/Ice").
std::string breakableKind(const ClassDestroyObjects& d) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // kept. An empty name, or one that ends in a slash, leaves nothing and becomes "breakable".
    std::string kind = d.oskolki.substr(d.oskolki.find_last_of('/') + 1);
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char.
    for (char& c : kind)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return kind.empty() ? "breakable" : kind;
}

} // namespace

std::string describeMechanics(ProverWorld& world) {
    // Read from the objects as loaded, before the first frame starts them.
    int acorns = 0, physical = 0, spikes = 0, looseSpikes = 0, bubbles = 0, fires = 0,
        massAreas = 0, pins = 0, killZones = 0, fans = 0, dragPlatforms = 0, valves = 0, bolts = 0,
        jumps = 0, autoPlatforms = 0;
    // Maps keep their keys sorted, so the same level gives the same text whatever the order of its
    // objects.
    std::map<std::string, int> anchors, breakables;
    for (const auto& object : world.world().objects()) {
        const engine::GameObject* o = object.get();
        if (o->isTemplate())
            continue;
        if (auto* a = o->getComponent<ClassAcorn>()) {
            ++acorns;
            physical += a->isPhysic;
        }
        // Only topmost objects count, so tagged parts below a parent do not add to the number.
        if (o->tag() == ClassPiggy::TAG_SHIP && !o->parent())
            ++(isLooseSpikes(*o) ? looseSpikes : spikes);
        // The piggy is a rope object too, and without the cast it would be listed as an anchor.
        if (auto* r = o->getComponent<ClassRopeObject>(); r && !dynamic_cast<ClassPiggy*>(r))
            ++anchors[anchorKind(*r)];
        if (auto* d = o->getComponent<ClassDestroyObjects>())
            ++breakables[breakableKind(*d)];
        // A comparison adds 0 or 1, here and in the lines below.
        bubbles += o->getComponent<ClassPuzyr>() != nullptr;
        fires += o->getComponent<ClassFire>() != nullptr;
        massAreas += o->getComponent<ClassAreaMass>() != nullptr;
        jumps += o->getComponent<ClassJumpPlatform>() != nullptr;
        autoPlatforms += o->getComponent<ClassAutoMovePlatform>() != nullptr;
        pins += o->getComponent<ClassRevolute>() != nullptr;
        killZones += o->getComponent<DestroyOnTrigger>() != nullptr;
        fans += o->getComponent<ClassFan>() != nullptr;
        dragPlatforms += o->getComponent<ClassMovePlatform>() != nullptr;
        valves += o->getComponent<ClassRotateVentil>() != nullptr;
        bolts += o->getComponent<ClassMoveButton>() != nullptr;
    }
    // Acorns are named even when there are none ("0 acorns"); the other parts appear only when
    // found.
    std::string s = counted(acorns, "acorn", "acorns");
    if (physical)
        s += " (" + std::to_string(physical) + " physical)";
    for (const auto& [kind, n] : anchors)
        s += ", " + counted(n, kind, kind == "ball" ? "balls" : kind + "s");
    // Kinds of breakable take no plural: two ice blocks read "2 ice".
    for (const auto& [kind, n] : breakables)
        s += ", " + std::to_string(n) + " " + kind;
    if (bubbles)
        s += ", " + counted(bubbles, "bubble", "bubbles");
    if (fires)
        s += ", " + counted(fires, "fire", "fires");
    if (massAreas)
        s += ", " + counted(massAreas, "mass area", "mass areas");
    if (jumps)
        s += ", " + counted(jumps, "jump platform", "jump platforms");
    if (autoPlatforms)
        s += ", " + counted(autoPlatforms, "self-moving platform", "self-moving platforms");
    if (pins)
        s += ", " + counted(pins, "pin", "pins");
    if (killZones)
        s += ", " + counted(killZones, "kill zone", "kill zones");
    if (fans)
        s += ", " + counted(fans, "fan", "fans");
    if (dragPlatforms)
        s += ", " + counted(dragPlatforms, "drag platform", "drag platforms");
    if (valves)
        s += ", " + counted(valves, "valve", "valves");
    if (bolts)
        s += ", " + counted(bolts, "bolt", "bolts");
    // Spikes are named without their number.
    if (spikes)
        s += ", spikes";
    if (looseSpikes)
        s += ", loose spikes";
    return s;
}

} // namespace prover
