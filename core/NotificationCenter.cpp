/*
 * Keeps a vector of callbacks under each event name and calls them in the order they were added.
 * Adding, removing and posting all work on the one callback_storage, so a change made by a handler
 * is seen by the post that is still running.
 */
#include "core/NotificationCenter.h"

#include <algorithm>

NotificationCenter NotificationCenter::mgr;

void NotificationCenter::addCallback(const std::string& notificationName,
                                     const callback& method_in) {
    auto& list = callback_storage[notificationName];
    // A pair already listed keeps its first place, so subscribing twice gives one call per post
    // and a single removeCallback undoes it.
    if (std::find(list.begin(), list.end(), method_in) != list.end())
        return;
    list.push_back(method_in);
}

void NotificationCenter::removeCallback(const std::string& notificationName,
                                        const callback& method_in) {
    auto it = callback_storage.find(notificationName);
    if (it == callback_storage.end())
        return;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), method_in);
    // An emptied list stays under its name: hasEntry still gives true while countCallbacks gives
    // 0.
    if (found != list.end())
        list.erase(found);
}

void NotificationCenter::postNotification(const std::string& notificationName,
                                          engine::Object* arg) {
    if (callback_storage.find(notificationName) == callback_storage.end())
        return;
    for (size_t index = 0;; ++index) {
        // The list is looked up afresh before every call: handlers may change it.
        auto it = callback_storage.find(notificationName);
        if (it == callback_storage.end() || index >= it->second.size())
            return;
        // Copied, because a handler that adds or removes callbacks can move or destroy the stored
        // element while it runs.
        callback call = it->second[index];
        // A subscriber destroyed without unsubscribing keeps its place but is not called.
        if (call.targetAlive())
            call(arg);
    }
}

void NotificationCenter::clearCallbacks() {
    callback_storage.clear();
}

bool NotificationCenter::hasEntry(std::string_view notificationName) const {
    return callback_storage.count(std::string(notificationName)) > 0;
}

size_t NotificationCenter::countCallbacks(std::string_view notificationName) const {
    auto it = callback_storage.find(std::string(notificationName));
    return it == callback_storage.end() ? 0 : it->second.size();
}
