#pragma once
// Holds the two anchors at a distance: both ways (a rigid rod), or as a maximum only (a rope).
// With autoConfigureDistance the distance is the anchors' distance when the joint is made.

#include "engine/physics/Joint2D.h"

namespace engine {

class DistanceJoint2D : public Joint2D {
public:
    static void registerType(Registry& registry);
    DistanceJoint2D() : Joint2D(false) {}

    float distance() const { return distance_; }
    // Changes the held distance at once (and turns autoConfigureDistance off); wakes the bodies.
    void setDistance(float distance);
    bool autoConfigureDistance() const { return autoConfigureDistance_; }
    void setAutoConfigureDistance(bool automatic);
    bool maxDistanceOnly() const { return maxDistanceOnly_; }
    void setMaxDistanceOnly(bool maxOnly);
    // The anchors' distance now.
    float currentDistance() const;

protected:
    b2Joint* createJoint(b2World& world, const Frame& frame) override;

private:
    void applyLimits() const;

    float distance_ = 1.0f;
    bool autoConfigureDistance_ = true;
    bool maxDistanceOnly_ = false;
};

} // namespace engine
