#pragma once
// Registration of the level HUD, the dialogs, the game buttons, coins and the advertising
// bookkeepers. Needs the spine's classes registered first; safe to call twice.

namespace engine {
class Registry;
}

void registerHudTypes(engine::Registry& registry);
