#pragma once
// The level body a collider belongs to: the ClassStaticObjects on the collider's own object,
// else on the object of the body the collider is part of (colliders on children join their
// parent's body). Null when there is none.

class ClassStaticObjects;

namespace engine {
class Collider2D;
}

ClassStaticObjects* levelBodyOf(const engine::Collider2D& collider);
