#pragma once
// Whether Box2D can take a shape's mass on a body. Box2D sums each shape's inertia about the
// body's origin in floats and then takes out the part due to the centre of mass; when a small
// shape sits far from the origin (a tiny radius, a large offset) nothing is left, and Box2D's
// assertion ends the program. Such a shape is left out of the body instead.

class b2Shape;

namespace engine {

// True when the shape has no mass (edges) or its own inertia is a safe share of its inertia
// about the body's origin.
bool massIsResolvable(const b2Shape& shape);

} // namespace engine
