/*
 * Sends each read and write through the scratch map when one is open, else to the store set
 * explicitly, else to the running world's. Reads fall through to the store when the map lacks the
 * key, while writes stop at the map. The store is looked up anew on each call, so a change of
 * world or store takes effect at once.
 */
#include "core/Prefs.h"

#include <map>
#include <optional>

#include "core/GameWorld.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/store/PrefValue.h"
#include "engine/store/PreferenceStore.h"

namespace {

// Not owned: nothing here deletes it, so whoever sets it must call setStore(nullptr) before the
// store goes away.
engine::PreferenceStore* explicitStore = nullptr;

// The writes of a scratch run, by key.
std::optional<std::map<std::string, engine::PrefValue, std::less<>>> scratch;

template <class T> const T* scratchValue(std::string_view key) {
    if (!scratch)
        return nullptr;
    auto it = scratch->find(key);
    // A value held as another type gives null too: after setInt("k", 3), getFloat("k") goes on to
    // the store.
    return it == scratch->end() ? nullptr : std::get_if<T>(&it->second);
}

void dropped(std::string_view key) {
    engine::log::warn("Prefs: no save file; the value of '" + std::string(key) + "' is not kept");
}

} // namespace

engine::PreferenceStore* Prefs::store() {
    if (explicitStore)
        return explicitStore;
    engine::World* world = gameWorldOrNull();
    return world ? world->preferences() : nullptr;
}

void Prefs::setStore(engine::PreferenceStore* store) {
    explicitStore = store;
}

void Prefs::beginScratch() {
    // Starts with an empty map even when a run is already open, dropping its writes; runs do not
    // nest.
    scratch.emplace();
}

void Prefs::endScratch() {
    scratch.reset();
}

int Prefs::getInt(std::string_view key, int def) {
    if (const int* v = scratchValue<int>(key))
        return *v;
    auto* s = store();
    return s ? s->getInt(key, def) : def;
}

float Prefs::getFloat(std::string_view key, float def) {
    if (const float* v = scratchValue<float>(key))
        return *v;
    auto* s = store();
    return s ? s->getFloat(key, def) : def;
}

std::string Prefs::getString(std::string_view key, std::string_view def) {
    if (const std::string* v = scratchValue<std::string>(key))
        return *v;
    auto* s = store();
    return s ? s->getString(key, def) : std::string(def);
}

void Prefs::setInt(std::string_view key, int value) {
    if (scratch) {
        scratch->insert_or_assign(std::string(key), engine::PrefValue(value));
        return;
    }
    if (auto* s = store())
        s->setInt(key, value);
    else
        dropped(key);
}

void Prefs::setFloat(std::string_view key, float value) {
    if (scratch) {
        scratch->insert_or_assign(std::string(key), engine::PrefValue(value));
        return;
    }
    if (auto* s = store())
        s->setFloat(key, value);
    else
        dropped(key);
}

void Prefs::setString(std::string_view key, std::string_view value) {
    if (scratch) {
        scratch->insert_or_assign(std::string(key), engine::PrefValue(std::string(value)));
        return;
    }
    if (auto* s = store())
        s->setString(key, value);
    else
        dropped(key);
}

// No separator is added, so prefixes should not end in a digit: "A1" with 2 and "A" with 12 both
// give "A12".
std::string Prefs::levelKey(std::string_view prefix, int level) {
    return std::string(prefix) + std::to_string(level);
}
