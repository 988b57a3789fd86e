/*
 * Checks level files without playing them and measures how alike two levels are. checkLevel loads
 * a scene into a private world with rendering off, collects the objects that matter in one pass,
 * then runs its rules over those lists and adds a finding for each breach. From the same lists it
 * fills a footprint, a coarse terrain grid plus the placed things, which likeness compares between
 * two levels. checkBuildList stands apart and reads only build.json and the names of the scene
 * files. The game world is a global that checkLevel sets and clears, so its calls must not
 * overlap.
 */
#include "tools/levelcheck/LevelRules.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "app/GameTypes.h"
#include "core/GameWorld.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Json.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneList.h"
#include "level/ClassLevelController.h"
#include "level/TestMesh.h"
#include "objects/ClassAcorn.h"
#include "objects/ClassPiggy.h"
#include "ropes/ClassRopeObject.h"
#include "ropes/ClassRopeReady.h"

namespace levelcheck {

namespace {

constexpr int kLevels = 79;
constexpr float kAspect = 1280.0f / 720.0f; // the game's reference screen
constexpr float kOverlap = 0.12f; // deeper than this is an overlap (resting contact is not)
// 32 by 18 has the same 16:9 ratio as kAspect, so the cells are square.
constexpr int kGridW = 32, kGridH = 18;
constexpr float kSamePlace = 0.6f; // two things of a kind this close are "in the same place"

// Even-odd test: a ray from p towards greater x flips the answer at each side it crosses. For the
// square from (0, 0) to (1, 1) and p (0.5, 0.5) only the side at x = 1 lies ahead, one flip, so p
// is inside. A horizontal side never passes the first condition, which keeps the division away
// from zero. The last point joins the first, and an empty polygon contains nothing.
bool inside(const std::vector<engine::Vec2>& poly, engine::Vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

// Projects p on the line through a and b and clamps to the segment's ends. For p (5, 4), a (0, 0)
// and b (2, 0), t is 10 / 4 = 2.5, clamped to 1, so the distance is taken to b and is 5. A segment
// of no length counts as the point a.
float segmentDistance(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return engine::Vec2::distance(p, a + ab * t);
}

// A file that cannot be opened gives an empty text, which is not valid JSON; both callers parse
// the result inside a try.
std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every string the file names under a resource folder, with its JSON pointer.
void namedResources(const engine::Json& j, const std::string& ptr,
                    std::vector<std::pair<std::string, std::string>>& out) {
    // Values are tested, not keys, and the prefix must stand at the very start of the string.
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (const char* prefix : {"Sprites/", "Sounds/", "Anim/", "Prefabs/"})
            if (s.rfind(prefix, 0) == 0)
                out.push_back({ptr, s});
    } else if (j.is_object()) {
        for (auto& [k, v] : j.items())
            namedResources(v, ptr + "/" + k, out);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i)
            namedResources(j[i], ptr + "/" + std::to_string(i), out);
    }
}

bool resourceExists(engine::World& world, const std::string& name) {
    if (name.rfind("Sprites/", 0) == 0)
        return world.resources().resolve(name, {".svg", ".png"}).has_value();
    if (name.rfind("Sounds/", 0) == 0)
        return world.resources().resolve(name, {".wav", ".ogg"}).has_value();
    return world.resources().resolve(name, {".json"}).has_value();
}

// A solid round collider in world units, with the pointer and name its findings are reported
// under.
struct Circle {
    std::string pointer, name;
    engine::Vec2 centre;
    float radius;
};

// True when the centre lies in the closed polygon or a side is nearer than the radius. The first
// test is needed for a small circle deep inside a large box, which is near no side.
bool touches(const std::vector<engine::Vec2>& poly, engine::Vec2 centre, float radius) {
    if (inside(poly, centre))
        return true;
    for (size_t k = 0; k < poly.size(); ++k)
        if (segmentDistance(centre, poly[k], poly[(k + 1) % poly.size()]) < radius)
            return true;
    return false;
}

// How many anchors a ready rope's trigger touches at start: it ties the first two it meets, so
// with fewer it ties nothing until an anchor moves into it. Any collider of an anchor counts,
// its pointer area too, as in play.
int anchorsTouched(const engine::World& world, const engine::GameObject& ready) {
    // A set, because an anchor with several colliders, or one met by several boxes, must count
    // once.
    std::set<const ClassRopeObject*> touched;
    for (const auto* box : ready.getComponents<engine::BoxCollider2D>()) {
        // The corners are built around the offset in local space and then transformed, so the
        // rope's rotation and scale carry over to the polygon.
        const engine::Vec2 c = box->offset(), h = box->size() * 0.5f;
        std::vector<engine::Vec2> poly;
        for (engine::Vec2 corner : {engine::Vec2{-h.x, -h.y}, engine::Vec2{h.x, -h.y},
                                    engine::Vec2{h.x, h.y}, engine::Vec2{-h.x, h.y}})
            poly.push_back(ready.transform().transformPoint(c + corner));
        for (const auto& owned : world.objects()) {
            const engine::GameObject& o = *owned;
            // Looking up through the parents lets a collider on a child object count for the
            // anchor above it.
            const auto* anchor = o.getComponentInParent<ClassRopeObject>();
            if (o.isTemplate() || !anchor || !o.activeInHierarchy())
                continue;
            // A circle stays a circle, sized by the larger axis: radius 0.5 at scale (2, 1)
            // becomes 1. The absolute value keeps a mirrored object's radius positive.
            const engine::Vec3 s = o.transform().lossyScale();
            for (const auto* circle : o.getComponents<engine::CircleCollider2D>())
                if (touches(poly, circle->worldCenter(),
                            circle->radius() * std::max(std::fabs(s.x), std::fabs(s.y))))
                    touched.insert(anchor);
        }
    }
    return static_cast<int>(touched.size());
}

} // namespace

// Findings come in the order of the rules: loader, resources, counts, view, ropes, overlaps. A
// scene that does not load returns early with the name set and the footprint otherwise unfilled.
LevelReport checkLevel(const std::filesystem::path& file, const std::filesystem::path& dataDir) {
    LevelReport report;
    const std::string f = file.string();
    // Writes a finding as "file: pointer: message", the form the loader's own errors have; an
    // empty pointer becomes "/".
    auto fault = [&](const std::string& ptr, const std::string& what, bool isFault = true) {
        report.findings.push_back({isFault, f + ": " + (ptr.empty() ? "/" : ptr) + ": " + what});
    };
    report.footprint.name = file.stem().string();

    engine::Registry registry;
    registerGameTypes(registry);
    engine::World world(registry);
    world.renderEnabled = false;
    world.screen() = {1280, 720};
    world.resources().addRoot(dataDir / "resources");
    world.resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    engine::installRenderBasics(world);
    engine::installPhysics(world);
    // Set before the scene loads. The world is a local, so each return below must clear the global
    // first or it would be left dangling.
    setGameWorld(&world);
    const engine::SceneLoadResult loaded = engine::SceneFile::loadScene(world, file);
    // The loader's own faults already read "file: /pointer: message" (unknown types and
    // fields, references that do not resolve, missing prefabs).
    for (const auto& e : loaded.errors)
        report.findings.push_back({true, e});
    if (!loaded.loaded) { // nothing to check beyond why it cannot be read
        setGameWorld(nullptr);
        return report;
    }

    try {
        std::vector<std::pair<std::string, std::string>> names;
        // Reads the file a second time as plain JSON, because the loaded world no longer tells at
        // which pointer a name stood.
        namedResources(engine::Json::parse(readText(file)), "", names);
        for (const auto& [ptr, name] : names)
            if (!resourceExists(world, name))
                fault(ptr, "no resource \"" + name + "\"");
    } catch (const std::exception&) {
        // A file that does not parse was reported by the loader.
    }

    // The scene's root objects in file order are /objects/0, /objects/1, ...
    std::vector<const engine::GameObject*> roots;
    for (const auto& o : world.objects())
        if (!o->isTemplate() && !o->parent())
            roots.push_back(o.get());
    // Climbs to the root object and names its place in the file. A child of the fourth root gives
    // "/objects/3 (child's name)", since its own path is not tracked.
    auto pointerOf = [&](const engine::GameObject& o) {
        const engine::GameObject* r = &o;
        while (r->parent())
            r = r->parent();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == r)
                return "/objects/" + std::to_string(i) + (r == &o ? "" : " (" + o.name() + ")");
        return std::string("/objects");
    };

    int controllers = 0, acorns = 0, piggies = 0;
    const engine::Camera* camera = nullptr;
    std::vector<Circle> circles;
    std::vector<std::vector<engine::Vec2>> terrains;
    std::vector<std::pair<const engine::GameObject*, std::string>> placed;
    for (const auto& owned : world.objects()) {
        const engine::GameObject& o = *owned;
        if (o.isTemplate())
            continue;
        controllers += o.getComponent<ClassLevelController>() != nullptr;
        // The first tagged object that has a Camera wins; a tagged one without it leaves the
        // search open.
        if (!camera && o.tag() == "MainCamera")
            camera = o.getComponent<engine::Camera>();
        if (auto* a = o.getComponent<ClassAcorn>()) {
            ++acorns;
            placed.push_back({&o, a->isPhysic ? "physical acorn" : "acorn"});
        }
        // An object that is both piggy and anchor is placed as a piggy. The spikes test below is
        // separate, so a tagged object can be placed a second time.
        if (o.getComponent<ClassPiggy>()) {
            ++piggies;
            placed.push_back({&o, "piggy"});
        } else if (o.getComponent<ClassRopeObject>()) {
            placed.push_back({&o, "anchor"});
        }
        if (o.tag() == ClassPiggy::TAG_SHIP)
            placed.push_back({&o, "spikes"});
        // Only edge colliders beside a TestMesh count as terrain. Their points go to world space
        // here, so the later tests need no transform.
        if (o.getComponent<TestMesh>())
            if (auto* edge = o.getComponent<engine::EdgeCollider2D>()) {
                std::vector<engine::Vec2> poly;
                for (engine::Vec2 p : edge->points())
                    poly.push_back(o.transform().transformPoint(p));
                terrains.push_back(poly);
            }
        // Bodies that collide: the piggy, anchors and physical acorns (a fixed acorn has no
        // body once it starts).
        const bool body = o.getComponent<ClassRopeObject>() ||
                          (o.getComponent<ClassAcorn>() && o.getComponent<ClassAcorn>()->isPhysic);
        // Triggers are left out because they detect contact without blocking it.
        if (body)
            for (auto* c : o.getComponents<engine::CircleCollider2D>())
                if (!c->isTrigger()) {
                    const engine::Vec3 s = o.transform().lossyScale();
                    circles.push_back({pointerOf(o), o.name(), c->worldCenter(),
                                       c->radius() * std::max(std::fabs(s.x), std::fabs(s.y))});
                }
    }
    if (controllers != 1)
        fault("/objects",
              "a level needs exactly one level controller (ClassLevelController), it has " +
                  std::to_string(controllers));
    if (acorns == 0)
        fault("/objects", "a level needs an acorn");
    if (piggies == 0)
        fault("/objects", "a level needs a piggy");

    if (camera) {
        // Half sizes of the view: 5.4 high gives 9.6 wide at 1280 by 720. The test looks at an
        // object's position alone, not its size, and a position right on the border passes.
        const float hh = camera->orthographicSize, hw = hh * kAspect;
        const engine::Vec3 c = camera->gameObject().transform().position();
        for (const auto& [o, kind] : placed) {
            const engine::Vec3 p = o->transform().position();
            if (std::fabs(p.x - c.x) > hw || std::fabs(p.y - c.y) > hh)
                fault(pointerOf(*o), "the " + kind + " \"" + o->name() + "\" at (" +
                                         std::to_string(p.x) + ", " + std::to_string(p.y) +
                                         ") is outside the camera's view at start");
        }
    } else {
        fault("/objects", "no main camera");
    }

    // Ropes are tested after the pass over all objects, since pointerOf and the anchor search work
    // on the whole world.
    for (const auto& owned : world.objects())
        if (!owned->isTemplate() && owned->getComponent<ClassRopeReady>())
            if (const int n = anchorsTouched(world, *owned); n < 2)
                fault(pointerOf(*owned),
                      "the ready rope \"" + owned->name() + "\" touches " + std::to_string(n) +
                          " anchor(s) at start; it ties only anchors its trigger touches");

    for (size_t i = 0; i < circles.size(); ++i) {
        // Starting j after i tests each pair once and never a circle against itself; the finding
        // goes to the earlier one.
        for (size_t j = i + 1; j < circles.size(); ++j) {
            const float d = engine::Vec2::distance(circles[i].centre, circles[j].centre);
            // Two circles of radius 0.5 may come as close as 0.88: at 0.9 they rest against each
            // other, at 0.85 they overlap.
            if (d < circles[i].radius + circles[j].radius - kOverlap)
                fault(circles[i].pointer,
                      "\"" + circles[i].name + "\" overlaps \"" + circles[j].name + "\" at start");
        }
        for (const auto& poly : terrains) {
            // Starts huge, so a terrain with fewer than two points is never near. A centre outside
            // the ground with radius 0.5 is reported once it is closer than 0.38 to the line.
            float d = 1e9f;
            for (size_t k = 0; k + 1 < poly.size(); ++k)
                d = std::min(d, segmentDistance(circles[i].centre, poly[k], poly[k + 1]));
            if (inside(poly, circles[i].centre) || d < circles[i].radius - kOverlap)
                fault(circles[i].pointer,
                      "\"" + circles[i].name + "\" overlaps the terrain at start");
        }
    }

    Footprint& fp = report.footprint;
    fp.terrain.assign(kGridW * kGridH, false);
    // Without a camera the grid still needs a size, so a fixed half height is used and footprints
    // can still be compared.
    const float hh = camera ? camera->orthographicSize : 4.275f, hw = hh * kAspect;
    for (int y = 0; y < kGridH; ++y)
        for (int x = 0; x < kGridW; ++x) {
            // The centre of a cell, with row 0 at the bottom and the grid centred on the world's
            // origin. With hh 4.5 and hw 8 a cell is 0.5 wide, and cell (0, 0) is sampled at
            // (-7.75, -4.25).
            const engine::Vec2 p{-hw + (x + 0.5f) * 2 * hw / kGridW,
                                 -hh + (y + 0.5f) * 2 * hh / kGridH};
            for (const auto& poly : terrains)
                if (inside(poly, p))
                    fp.terrain[static_cast<size_t>(y * kGridW + x)] = true;
        }
    for (const auto& [o, kind] : placed) {
        const engine::Vec3 p = o->transform().position();
        fp.things.push_back({kind, {p.x, p.y}});
    }

    setGameWorld(nullptr);
    // A static flag that outlives this world, put back so that the next check starts from false.
    TestMesh::isStart = false;
    return report;
}

// Entry n of the scene list must be Level_n, so that build index and level number agree. A file
// that is not JSON or has no list gives a single finding, as no entry can then be judged.
std::vector<Finding> checkBuildList(const std::filesystem::path& dataDir) {
    std::vector<Finding> out;
    const std::string f = (dataDir / "build.json").string();
    engine::Json doc;
    try {
        doc = engine::Json::parse(readText(dataDir / "build.json"));
    } catch (const std::exception& e) {
        return {{true, f + ": /: not JSON: " + e.what()}};
    }
    if (!doc.contains("scenes") || !doc["scenes"].is_array())
        return {{true, f + ": /scenes: expected a list of scene names"}};
    const engine::Json& scenes = doc["scenes"];
    // Starts at 1: entry 0 is not a level and is not checked.
    for (int n = 1; n <= kLevels; ++n) {
        const std::string ptr = f + ": /scenes/" + std::to_string(n) + ": ";
        const std::string want = "Level_" + std::to_string(n);
        // Index n needs n + 1 entries: a list of 40 ends at index 39, so levels 40 to 79 are each
        // reported missing.
        if (static_cast<int>(scenes.size()) <= n) {
            out.push_back(
                {true, ptr + "missing; build index " + std::to_string(n) + " must be " + want});
            continue;
        }
        if (!scenes[n].is_string() || scenes[n].get<std::string>() != want) {
            out.push_back({true, ptr + "expected \"" + want + "\", got " + scenes[n].dump()});
            continue;
        }
        // Not a fault, unlike the findings above: the list is right and the level is just not made
        // yet.
        if (!std::filesystem::exists(dataDir / "scenes" / (want + ".json")))
            out.push_back({false, ptr + "\"" + want + "\" has no scene file yet"});
    }
    return out;
}

// From 0 for nothing in common to 1 for alike, half from terrain and half from things. If 30 cells
// are ground in both and 40 in either, terrain is 0.75; 4 matches among 5 and 7 things give 8 /
// 12, about 0.67; the result is about 0.71.
double likeness(const Footprint& a, const Footprint& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.terrain.size() && i < b.terrain.size(); ++i) {
        both += a.terrain[i] && b.terrain[i];
        either += a.terrain[i] || b.terrain[i];
    }
    // Two levels without any ground count as the same terrain, which also avoids dividing by zero.
    const double terrain = either ? static_cast<double>(both) / either : 1.0;
    // Things matched one to one by kind within kSamePlace.
    std::vector<bool> used(b.things.size(), false);
    int matched = 0;
    for (const auto& t : a.things)
        for (size_t j = 0; j < b.things.size(); ++j)
            if (!used[j] && b.things[j].kind == t.kind &&
                engine::Vec2::distance(b.things[j].at, t.at) < kSamePlace) {
                // Marks the thing as taken so that it cannot match twice. The first free one in
                // range is taken, not the nearest.
                used[j] = true;
                ++matched;
                break;
            }
    const size_t n = a.things.size() + b.things.size();
    // Each match covers one thing on both sides, hence the factor 2; two empty layouts count as
    // equal.
    const double layout = n ? 2.0 * matched / static_cast<double>(n) : 1.0;
    return 0.5 * terrain + 0.5 * layout;
}

} // namespace levelcheck
