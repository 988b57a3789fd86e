/*
 * Loads a scene into a world of its own and gathers the outline of each rock and polygon with the
 * result of RockOutlineCheck. A first pass over the objects checks outlines and remembers which
 * line object belongs to which rock; a second pass then notes the lines left over. Loader, prefab
 * and level faults are kept in separate lists, so the caller decides how much each weighs. The
 * global game world is set for the duration of the read, so scenes are read one at a time.
 */
#include "tools/levelcheck/SceneRocks.h"

#include <algorithm>
#include <set>

#include "app/GameTypes.h"
#include "core/GameWorld.h"
#include "core/SpineTypes.h"
#include "engine/audio/Audio.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshPolygon.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneFile.h"
#include "level/BackgroundTypes.h"
#include "level/ClassRockLine.h"
#include "level/LevelRequirements.h"
#include "level/TestMesh.h"

namespace levelcheck {

namespace {

// Every type a level scene may name, whichever of them the game's list already holds.
void registerEverything(engine::Registry& registry) {
    // The game's own list goes first. Each test below asks for one type that stands for its whole
    // group: if that type is present, the group is not registered again.
    registerGameTypes(registry);
    if (!registry.find("AudioSource"))
        engine::registerAudioTypes(registry);
    if (!registry.find("Rigidbody2D"))
        engine::registerPhysicsTypes(registry);
    if (!registry.find("ClassMyObject"))
        registerSpineTypes(registry);
    if (!registry.find("TestMesh"))
        registerBackgroundTypes(registry);
}

// Built from the object upwards, each parent's name put in front, which gives a path like
// "Level/rock".
std::string pathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (engine::GameObject* p = object.parent(); p; p = p->parent())
        path = p->name() + "/" + path;
    return path;
}

bool spriteExists(engine::World& world, const std::string& sprite) {
    return world.resources().resolve(sprite, {".svg", ".png"}).has_value();
}

} // namespace

// When the scene cannot be loaded, the result carries `loaded` = false and the loader's errors;
// callers should look at that flag before the outlines.
SceneRocks readSceneRocks(const std::filesystem::path& file, const std::filesystem::path& dataDir,
                          bool isLevel) {
    SceneRocks out;
    out.file = file;

    engine::Registry registry;
    registerEverything(registry);
    engine::World world(registry);
    world.renderEnabled = false;
    world.resources().addRoot(dataDir / "resources");
    world.resources().addRoot(std::filesystem::path(TRUFFLO_GENERATED_DIR) / "resources");
    engine::installRenderBasics(world);
    engine::installPhysics(world);
    setGameWorld(&world);

    engine::SceneLoadResult loaded = engine::SceneFile::loadScene(world, file);
    out.loaded = loaded.loaded;
    out.loadErrors = loaded.errors;
    out.prefabErrors = loaded.prefabErrors;
    // Asked only of a world that did load, as a level's missing objects mean nothing if the file
    // was not read.
    if (isLevel && loaded.loaded)
        out.levelFaults = levelRequirementFaults(world);

    // Holds object addresses rather than names, so two lines with the same name are still told
    // apart.
    std::set<const engine::GameObject*> linesOfRocks;
    for (auto& owned : world.objects()) {
        engine::GameObject& object = *owned;
        if (object.isTemplate())
            continue;
        if (auto* rock = object.getComponent<TestMesh>()) {
            FoundOutline found;
            found.path = pathOf(object);
            found.kind = rock->isRemoveColider ? "decorative rock" : "rock";
            // A rock without this collider is still listed, with an error in its report, so it
            // does not drop out of the count.
            auto* edge = object.getComponent<engine::EdgeCollider2D>();
            if (!edge) {
                found.report.errors.push_back("no outline: the rock has no EdgeCollider2D");
            } else {
                found.report = RockOutlineCheck::Check(edge->points());
            }
            if (rock->mat.empty())
                found.report.warnings.push_back("no fill texture (mat): drawn flat white");
            else if (!spriteExists(world, rock->mat))
                found.report.warnings.push_back("fill texture \"" + rock->mat + "\" not found");
            // The order matters: a child called "line" wins over an object elsewhere in the scene
            // called "<rock>_line". If neither exists the text says so, and nothing is added to
            // `linesOfRocks`.
            std::string lineName = object.name() + "_line";
            if (engine::Transform* child = object.transform().find("line")) {
                linesOfRocks.insert(&child->gameObject());
                found.line = "\"line\" (the rock's own child)";
            } else if (engine::GameObject* line = world.find(lineName)) {
                linesOfRocks.insert(line);
                found.line = "\"" + lineName + "\" (designed in the scene)";
            } else {
                found.line = "\"" + lineName + "\" (made when the rock starts)";
            }
            if (!object.activeInHierarchy())
                found.report.warnings.push_back("inactive: builds nothing while inactive");
            out.outlines.push_back(std::move(found));
        } else if (auto* polygon = object.getComponent<engine::MeshPolygon>()) {
            FoundOutline found;
            found.path = pathOf(object);
            found.kind = "polygon";
            // A polygon needs no repeated first corner, so the closing rules made for rocks are
            // switched off for it.
            RockOutlineCheck::Options closesItself;
            closesItself.mustBeClosed = false;
            closesItself.nearlyClosed = 0; // a polygon joins its last corner to the first
            found.report = RockOutlineCheck::Check(polygon->points, closesItself);
            // Drops the warnings whose text begins with "open". This relies on the wording used by
            // RockOutlineCheck, so a change there has to be followed here.
            found.report.warnings.erase(
                std::remove_if(found.report.warnings.begin(), found.report.warnings.end(),
                               [](const std::string& w) { return w.rfind("open", 0) == 0; }),
                found.report.warnings.end());
            // Set by hand so that the printed description says "closed".
            found.report.closed = true;
            out.outlines.push_back(std::move(found));
        }
    }
    // Has to be a second pass: a line object may come before its rock in the list, and would look
    // unowned during the first.
    for (auto& owned : world.objects()) {
        const engine::GameObject& object = *owned;
        // The note names the rock that was expected by cutting the ending off: "hill_line" gives
        // "hill". A name without "_line" is shown whole, because substr then takes the full
        // length.
        if (!object.isTemplate() && object.getComponent<ClassRockLine>() &&
            !linesOfRocks.count(&object))
            out.notes.push_back("line \"" + pathOf(object) + "\" belongs to no rock (no \"" +
                                object.name().substr(0, object.name().rfind("_line")) + "\")");
    }

    // Both are process-wide, so they are put back before this world goes away and another scene is
    // read.
    setGameWorld(nullptr);
    TestMesh::isStart = false;
    return out;
}

} // namespace levelcheck
