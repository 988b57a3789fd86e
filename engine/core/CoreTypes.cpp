/*
 * Registers Camera under the type and field names that data must use, so renaming a string breaks
 * existing data.
 */
#include "engine/core/CoreTypes.h"

#include "engine/core/Camera.h"
#include "engine/core/Reflection.h"

namespace engine {

void registerCoreTypes(Registry& registry) {
    registry.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("enabled", &Camera::enabled);
}

} // namespace engine
