/*
 * Works out camera sizes, segment tests, angles and points from its arguments and keeps no state
 * between calls. GetScreenShot and the camera size without arguments go through gameWorld(), so
 * they throw when no world is set.
 */
#include "core/ClassMath.h"

#include <algorithm>
#include <cmath>

#include "core/ClassConstants.h"
#include "core/GameWorld.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"

float ClassMath::GetSizeForCamera() {
    const engine::ScreenSize& s = gameWorld().screen();
    return GetSizeForCamera(s.width, s.height);
}

float ClassMath::GetSizeForCamera(int screenWidth, int screenHeight) {
    // The casts keep the fraction; integer division would turn 16:9 into 1.
    float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    // At 1920 x 1080 this is 7.6 / 1.778 = 4.275, inside the limits; at 4:3 it is 5.7, which is
    // cut to 4.6.
    float size = 2.0f * ClassConstants::MIN_SIZE_CAMERA / aspect;
    if (size > ClassConstants::MAX_SIZE_CAMERA)
        return ClassConstants::MAX_SIZE_CAMERA;
    if (size < ClassConstants::MIN_SIZE_CAMERA)
        return ClassConstants::MIN_SIZE_CAMERA;
    return size;
}

bool ClassMath::GetIsIntersection(float ax1, float ay1, float ax2, float ay2, float bx1, float by1,
                                  float bx2, float by2) {
    engine::Vec2 a1{ax1, ay1}, a2{ax2, ay2}, b1{bx1, by1}, b2{bx2, by2};
    engine::Vec2 d = a2 - a1;
    engine::Vec2 e = b2 - b1;
    // The sign of a cross product tells on which side of a line a point lies, so a product of two
    // is negative when the ends lie on opposite sides and 0 when an end is on the line.
    return d.cross(b1 - a1) * d.cross(b2 - a1) <= 0 && e.cross(a1 - b1) * e.cross(a2 - b1) <= 0;
}

float ClassMath::GetDistance_Point_to_Segment(engine::Vec2 P, engine::Vec2 P0, engine::Vec2 P1) {
    engine::Vec2 d = P1 - P0;
    // t is the projection times the segment's length, which puts off the division. For P (1, 3)
    // and the segment (0, 0)-(4, 0), t is 4 and len2 is 16, so the nearest point is (1, 0) and the
    // distance 3. A segment of no length gives t = 0 and returns before dividing.
    float t = (P - P0).dot(d);
    if (t <= 0)
        return (P - P0).magnitude();
    float len2 = d.sqrMagnitude();
    if (t >= len2)
        return (P - P1).magnitude();
    return (P - (P0 + d * (t / len2))).magnitude();
}

float ClassMath::GetRotationToPoint(engine::Vec2 pointFrom, engine::Vec2 pointTo) {
    engine::Vec2 direction = (pointTo - pointFrom).normalized();
    if (direction == engine::Vec2{})
        return 0;
    // Radians become degrees: from (0, 0) to (0, 2) the result is 90.
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

engine::Vec2 ClassMath::getPointOnSegment(engine::Vec2 start, engine::Vec2 end, float distance) {
    // Equal ends would leave a zero length to divide by.
    if (distance == 0 || start == end)
        return start;
    engine::Vec2 d = end - start;
    // From (0, 0) through (3, 4) at distance 10, d is scaled by 10 / 5, giving (6, 8).
    return start + d * (distance / d.magnitude());
}

std::string ClassMath::GetScreenShot(const engine::Camera& camera, int resWidth, int resHeight) {
    engine::World& world = gameWorld();
    auto* render = world.system<engine::RenderSystem>();
    if (!render) {
        engine::log::warn("ClassMath GetScreenShot: this world does not render");
        return {};
    }
    // One photo at a time: the next replaces it (a level photographs its background once).
    std::string name = "ClassMath/ScreenShot";
    const engine::SpriteAsset* sprite =
        render->renderToSprite(world, camera, resWidth, resHeight, name);
    return sprite ? sprite->name : std::string();
}
