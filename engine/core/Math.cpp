/*
 * Steps a value toward a target like a damped spring, keeping no state of its own: the caller
 * holds the velocity between calls. The float and Vec3 versions share one formula but detect
 * passing the target differently.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0)
        return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float dt) {
    if (dt <= 0)
        return current;
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    Vec3 result = target + (change + temp) * decay;
    Vec3 toTarget = target - current;
    Vec3 past = result - target;
    // A positive dot product means the result lies beyond the target as seen from the start, so
    // all three axes snap to it together.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0) {
        result = target;
        velocity = (result - target) / dt;
    }
    return result;
}

} // namespace engine
