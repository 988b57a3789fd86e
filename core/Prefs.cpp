/*
 * Forwards typed reads and writes to the current preference store. No call keeps the pointer it
 * used: each asks store() again, so a store set between two calls takes effect at the second.
 */
#include "core/Prefs.h"

#include "core/GameWorld.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"

namespace {

// Only borrowed: nothing here deletes it, so whoever sets it must keep it alive or reset it before
// destroying it.
engine::PreferenceStore* explicitStore = nullptr;

void dropped(std::string_view key) {
    engine::log::warn("Prefs: no save file; the value of '" + std::string(key) + "' is not kept");
}

} // namespace

engine::PreferenceStore* Prefs::store() {
    // An explicit store wins even while a world is running; setStore(nullptr) hands the choice
    // back to the world.
    if (explicitStore)
        return explicitStore;
    engine::World* world = gameWorldOrNull();
    return world ? world->preferences() : nullptr;
}

void Prefs::setStore(engine::PreferenceStore* store) {
    explicitStore = store;
}

int Prefs::getInt(std::string_view key, int def) {
    auto* s = store();
    return s ? s->getInt(key, def) : def;
}

float Prefs::getFloat(std::string_view key, float def) {
    auto* s = store();
    return s ? s->getFloat(key, def) : def;
}

std::string Prefs::getString(std::string_view key, std::string_view def) {
    auto* s = store();
    // The default is copied into a string of its own, so the result does not depend on the
    // caller's view.
    return s ? s->getString(key, def) : std::string(def);
}

void Prefs::setInt(std::string_view key, int value) {
    if (auto* s = store())
        s->setInt(key, value);
    else
        dropped(key);
}

void Prefs::setFloat(std::string_view key, float value) {
    if (auto* s = store())
        s->setFloat(key, value);
    else
        dropped(key);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    if (auto* s = store())
        s->setString(key, value);
    else
        dropped(key);
}

std::string Prefs::levelKey(std::string_view prefix, int level) {
    return std::string(prefix) + std::to_string(level);
}
