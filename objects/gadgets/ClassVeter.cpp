/*
 * Logs the pointer's world position, read at the moment of each call, on press and on release.
 * Both handlers return true, and nothing is stored between them.
 */
#include "objects/gadgets/ClassVeter.h"

#include <sstream>

#include "engine/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace {
std::string pointText(engine::Vec2 p) {
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ")";
    return s.str();
}
} // namespace

bool ClassVeter::onPointerDown() {
    engine::log::info("ClassVeter OnMouseDown " + pointText(world().pointerWorldPosition()));
    return true;
}

bool ClassVeter::onPointerUp() {
    engine::log::info("ClassVeter OnMouseUp " + pointText(world().pointerWorldPosition()));
    return true;
}

void ClassVeter::registerType(engine::Registry& registry) {
    registry.add<ClassVeter>("ClassVeter");
}
