/*
 * Counts by registering its own address and hit() on the notification bus for its lifetime; the
 * destructor removes that same pair, and copying is deleted because a copy would never be
 * registered.
 */
#pragma once
// Counts the posts of one bus event while it lives.

#include <string>

#include "core/NotificationCenter.h"

class BusCount {
public:
    explicit BusCount(std::string event) : event_(std::move(event)) {
        NotificationCenter::getI().addCallback(event_, {this, &BusCount::hit});
    }
    ~BusCount() { NotificationCenter::getI().removeCallback(event_, {this, &BusCount::hit}); }
    BusCount(const BusCount&) = delete;
    BusCount& operator=(const BusCount&) = delete;
    int count() const { return count_; }
    void hit(engine::Object*) { ++count_; }

private:
    std::string event_;
    int count_ = 0;
};
