#pragma once
// Registers the level's own classes: the controller, score, veil and game backdrop, the HUD
// and dialogs (registerHudTypes) and the backgrounds (registerBackgroundTypes). Call it after
// the registrations of the folders below; safe to call twice.

namespace engine {
class Registry;
}

void registerLevelTypes(engine::Registry& registry);
