/*
 * Tells spike strips that can move from those held in place, by their body's type and its frozen
 * axes.
 */
#include "tools/prover/LooseSpikes.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "objects/hazards/ClassKoluchka.h"

namespace prover {

bool isLooseSpikes(const engine::GameObject& o) {
    if (!o.getComponent<ClassKoluchka>())
        return false;
    const auto* body = o.getComponent<engine::Rigidbody2D>();
    // One free axis is enough to make them loose.
    return body && body->bodyType() == engine::RigidbodyType2D::Dynamic &&
           !(body->freezePositionX() && body->freezePositionY());
}

} // namespace prover
