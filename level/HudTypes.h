#pragma once
// Registration of the level HUD, its dialogs and its buttons. Needs the classes of the folders
// below registered first; safe to call twice.

namespace engine {
class Registry;
}

void registerHudTypes(engine::Registry& registry);
