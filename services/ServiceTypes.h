#pragma once
// Registration of the services' behaviours (game service, achievements, links and promotion).

namespace engine {
class Registry;
}

void registerServiceTypes(engine::Registry& registry);
