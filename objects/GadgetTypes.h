#pragma once
// Registers the operated gadgets and the hazards and triggers.

namespace engine {
class Registry;
}

void registerGadgetTypes(engine::Registry& registry);
