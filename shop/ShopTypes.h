#pragma once
// Registers the shop's behaviours.

namespace engine {
class Registry;
}

void registerShopTypes(engine::Registry& registry);
