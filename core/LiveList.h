#pragma once
// A static registry of live scene objects ("every started and not yet destroyed ..."), in the
// order they joined. Entries are weak: an object that vanished without leaving (its world was
// torn down) reads as gone and is dropped on the next walk.

#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

template <class T> class LiveList {
public:
    void add(T* object) {
        prune();
        entries_.push_back(object);
    }
    void remove(const T* object) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const engine::Ref<T>& r) { return r.get() == object; });
        if (it != entries_.end())
            entries_.erase(it);
        prune();
    }
    bool contains(const T* object) const {
        return std::any_of(entries_.begin(), entries_.end(),
                           [&](const engine::Ref<T>& r) { return r.get() == object; });
    }
    // The live entries now, in order; safe to walk while entries join or leave.
    std::vector<T*> items() const {
        std::vector<T*> out;
        for (auto& r : entries_)
            if (T* t = r.get())
                out.push_back(t);
        return out;
    }
    size_t size() const {
        return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                 [](const engine::Ref<T>& r) { return bool(r); }));
    }
    bool empty() const { return size() == 0; }
    void clear() { entries_.clear(); }

private:
    void prune() {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [](const engine::Ref<T>& r) { return !r; }),
                       entries_.end());
    }
    std::vector<engine::Ref<T>> entries_;
};
