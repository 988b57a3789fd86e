/*
 * Turns the points of a rock's edge collider into a filled mesh and an outline line. start() first
 * settles the line, the mesh renderer and the collider, because ject() works through those three
 * references; ject() then reads the points and refills both, and can be called again later. The
 * static isStart is shared by the rocks and decides whether a starting rock builds at all.
 */
#include "level/TestMesh.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/geometry/Triangulate.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "level/ClassRockLine.h"

bool TestMesh::isStart = false;

void TestMesh::start() {
    if (isStart)
        return;
    ClassBackgroundType::start();
    if (auto* body = gameObject().getComponent<engine::Rigidbody2D>()) {
        body->setCollisionDetection(isContinous ? engine::CollisionDetectionMode2D::Continuous
                                                : engine::CollisionDetectionMode2D::Discrete);
        body->setSleepMode(engine::RigidbodySleepMode2D::StartAsleep);
        body->sleep();
    }
    // An inactive rock stops here with its body set up but without fill or line, and it does not
    // schedule the raising of isStart.
    if (!gameObject().activeInHierarchy())
        return;

    findOrMakeLine();

    auto* mesh = gameObject().getComponent<engine::MeshRenderer>();
    if (!mesh)
        mesh = gameObject().addComponent<engine::MeshRenderer>();
    filter = mesh;
    mesh->clear();
    mesh->texture = mat;
    mesh->sortingLayer = kFillLayer;

    eC = gameObject().getComponent<engine::EdgeCollider2D>();
    if (!eC)
        engine::log::warn("TestMesh " + gameObject().name() + ": no outline (EdgeCollider2D)");
    ject();
    // ject() has already drawn the line if there is a collider. Without one it returned early, and
    // this call gives the line whatever verticesLines1 holds, which is no points on a fresh rock.
    drawLine(verticesLines1);

    startRoutine(setIsStartAfterStep());

    // This has to follow ject(), which takes the outline from the collider about to be removed.
    if (isRemoveColider) {
        if (engine::EdgeCollider2D* collider = eC.get()) {
            collider->setEnabled(false); // stops nothing from now on, not only at the frame's end
            world().destroy(collider);
        }
        if (auto* body = gameObject().getComponent<engine::Rigidbody2D>())
            world().destroy(body);
    }
}

void TestMesh::findOrMakeLine() {
    std::string name = gameObject().name() + "_line";
    // A rock made from a prefab carries its line as a child "line"; older scenes name it
    // "<rock>_line" beside the rock.
    engine::Transform* child = transform().find("line");
    if (engine::GameObject* existing = child ? &child->gameObject() : world().find(name)) {
        // Designed in the scene: its colour and layer stay, only the width is ours.
        myLine = existing;
        // An object without a LineRenderer is still kept as myLine, but lr is then null and
        // drawLine() does nothing.
        lr = existing->getComponent<engine::LineRenderer>();
        if (engine::LineRenderer* line = lr.get())
            line->setWidth(width_Line, width_Line);
        else
            engine::log::warn("TestMesh: \"" + name + "\" has no LineRenderer");
        return;
    }
    engine::GameObject* object = world().createObject(name);
    auto* line = object->addComponent<engine::LineRenderer>();
    object->addComponent<ClassRockLine>();
    // ject() supplies points already in world space, so the renderer must not apply its own
    // transform to them.
    line->useWorldSpace = true;
    line->setColors(kLineColor, kLineColor);
    line->setWidth(width_Line, width_Line);
    line->sortingLayer = kLineLayer;
    myLine = object;
    lr = line;
}

void TestMesh::ject() {
    engine::EdgeCollider2D* collider = eC.get();
    if (!collider)
        return;
    vertices2D = collider->points();

    // The line is drawn in world space through the rock's whole pose, so a turned or scaled
    // rock keeps its line on its fill's edge. It is open unless the outline repeats its first
    // point.
    verticesLines1.clear();
    // All line points share one depth. For an unturned, unscaled rock at (10, 5) with a lineDelta
    // of (0, 0.1, 0), the local point (1, 2) becomes (11, 7.1) at the rock's own z.
    float z = transform().position().z + lineDelta.z;
    for (engine::Vec2 p : vertices2D) {
        engine::Vec2 w = transform().transformPoint(p);
        verticesLines1.push_back({w.x + lineDelta.x, w.y + lineDelta.y, z});
    }
    drawLine(verticesLines1);

    // Texture coordinates come from the local points, so the picture turns and scales with the
    // rock. A local x of 10 gives 3, three repeats from the origin.
    std::vector<engine::Vec2> uv;
    uv.reserve(vertices2D.size());
    for (engine::Vec2 p : vertices2D)
        uv.push_back(p * kUvPerUnit);
    std::vector<int> triangles;
    for (const auto& t : engine::triangulate(vertices2D))
        triangles.insert(triangles.end(), t.begin(), t.end());
    // An outline without points is passed over silently and simply yields an empty mesh.
    if (triangles.empty() && !vertices2D.empty())
        engine::log::warn(
            "TestMesh " + gameObject().name() +
            ": the outline cannot be filled (fewer than 3 corners or crossing edges)");
    // vertices2D is passed without a move because it stays readable as a member; the indices in
    // triangles count into it, so its order must match.
    if (engine::MeshRenderer* mesh = filter.get())
        mesh->setMesh(vertices2D, std::move(uv), std::move(triangles));
}

void TestMesh::drawLine(const std::vector<engine::Vec3>& arrPoints1) {
    engine::LineRenderer* line = lr.get();
    if (!line)
        return;
    line->setPositionCount(static_cast<int>(arrPoints1.size()));
    line->setPositions(arrPoints1);
    // Set again on each draw, so a changed width_Line shows after the next ject().
    line->setWidth(width_Line, width_Line);
}

// Either lookup may find nothing, for instance when start() has already removed the body for
// isRemoveColider.
void TestMesh::actionAfterCreateBackground() {
    if (auto* mesh = gameObject().getComponent<engine::MeshRenderer>())
        world().destroy(mesh);
    if (auto* body = gameObject().getComponent<engine::Rigidbody2D>())
        world().destroy(body);
}

void TestMesh::destroy() {
    // The flag belongs to the class, so destroying one rock lets whichever rocks start next build
    // again, until it is raised once more.
    isStart = false;
    ClassBackgroundType::destroy();
}

engine::Routine TestMesh::setIsStartAfterStep() {
    co_await engine::nextFixedStep();
    isStart = true;
}

void TestMesh::registerType(engine::Registry& registry) {
    registry.add<TestMesh>("TestMesh")
        .base<ClassBackgroundType>()
        .field("mat", &TestMesh::mat)
        .field("width_Line", &TestMesh::width_Line)
        .field("lineDelta", &TestMesh::lineDelta)
        .field("isContinous", &TestMesh::isContinous)
        .field("isRemoveColider", &TestMesh::isRemoveColider)
        .method("ject", &TestMesh::ject);
}
